# KIVO_SANITIZE builds every target of the project with AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build folder of its own:
#   cmake -S . -B build-asan -G Ninja -DKIVO_SANITIZE=ON && cmake --build build-asan
#   ctest --test-dir build-asan --output-on-failure
# -O1 -g whatever the build type: the reports name lines and whole stacks, and the build costs less
# than at -O2; assertions stay on, as in Release. Undefined behaviour ends the process
# (halt_on_error) as a memory error does, and a leak fails the process at its exit.
option(KIVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# The runtimes read their options from the environment. ctest sets them for every test it starts
# (and the processes a test starts, such as the application), naming the suppressions of
# cmake/sanitizers/: findings inside system libraries that are not ours to mend. Allocations are
# traced through the system's libraries too (slower), so that a suppression names the library's
# own function and never hides one of ours. For a process
# started by hand, `cmake -P <build>/sanitizer_environment.cmake` prints them as shell exports.
function(kivo_sanitize)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -O1 -g)
  add_link_options(-fsanitize=address,undefined)
  set(suppressions ${PROJECT_SOURCE_DIR}/cmake/sanitizers)
  set(variables
    "ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:fast_unwind_on_malloc=0:suppressions=${suppressions}/asan.supp"
    "LSAN_OPTIONS=suppressions=${suppressions}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${suppressions}/ubsan.supp")
  set(script "")
  foreach(variable IN LISTS variables)
    string(REGEX MATCH "^[A-Z_]+" name "${variable}")
    string(REGEX REPLACE "^[A-Z_]+=" "" value "${variable}")
    string(APPEND script "set(ENV{${name}} \"${value}\")\n"
                         "if(CMAKE_SCRIPT_MODE_FILE)\n  message(\"export ${name}='${value}'\")\nendif()\n")
  endforeach()
  set(file ${PROJECT_BINARY_DIR}/sanitizer_environment.cmake)
  file(WRITE ${file} "${script}")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
if(KIVO_SANITIZE)
  kivo_sanitize()
endif()

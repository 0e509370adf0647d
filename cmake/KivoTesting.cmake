# kivo_add_test(<name> SOURCES ... LIBRARIES ... [PLAIN | GPU] [SECONDS <s>] [LABELS ...] [TIMEOUT <s>])
# One GoogleTest executable per tested area. By default the test's main creates a QApplication on
# the offscreen platform and points every data and settings folder at a private temporary folder,
# so no test touches the user's own settings, logs or databases. PLAIN tests (code without Qt) use
# a main like GoogleTest's own. Every main prints the stack of a thread that crashes the test. GPU tests render with Qt Quick's OpenGL scene graph on a private X display
# (Xvfb), as the application does on a desktop.
# ctest runs each executable whole, in a new random order every run and twice over: a test that
# needs what an earlier one left behind, or leaves something behind for a later one, fails. The
# output names the seed that repeats the order (--gtest_random_seed) and every failed case.
# SECONDS is about how long that run takes on an idle core. A binary that takes longer than most
# runs in shards, <name>.<i>, each every n-th case in a process of its own, so that it does not
# set the suite's wall time alone; the shards are costed so that ctest starts them first. A
# binary has never more shards than tests: each build counts its tests (count_google_tests.cmake)
# and ctest makes the shards from that count, so that no shard runs nothing and passes unseen,
# however many tests are added or removed. LABELS and TIMEOUT go to every test or shard.
set(KIVO_TEST_SHARD_SECONDS 6)
# The checks that a planted hang prints its stacks: its watchdog's time, enough for a loaded machine
# to start the test program and reach the hanging test, and the timeout of their ctest entries,
# well below CTest's own (600 s), which ends a hung test without a word.
set(KIVO_PLANTED_HANG_SECONDS 30)
set(KIVO_PLANTED_HANG_TIMEOUT 120)
# A test program whose tests passed but for one or more that were skipped ends with this status
# (kivo::test::test_exit_status, tests/support/test_outcome.h), and kivo_show_skips(<test> ...) has
# ctest show such a run as skipped, not as passed; scripts/test.sh then names what was skipped and
# why. A failure keeps its own status: ctest would take a skip found in the output
# (SKIP_REGULAR_EXPRESSION) over a failed exit status, and so hide the failure.
set(KIVO_TEST_SKIP_CODE 77)
function(kivo_show_skips)
  set_tests_properties(${ARGN} PROPERTIES SKIP_RETURN_CODE ${KIVO_TEST_SKIP_CODE})
endfunction()
set(KIVO_TEST_OPTIMIZATION -Og CACHE STRING "Optimisation of the tests' own code in Release builds")
# Tests read what the code writes with python3, as an outside reader. Where `python3` is a version
# manager's launcher, every start costs a second or more: the tests find the interpreter it stands
# for first on their PATH, and KIVO_TEST_PYTHON names it.
find_program(KIVO_TEST_PYTHON_ON_PATH python3)
set(KIVO_TEST_PYTHON ${KIVO_TEST_PYTHON_ON_PATH})
set(KIVO_TEST_PATH "")
if(KIVO_TEST_PYTHON_ON_PATH)
  execute_process(COMMAND ${KIVO_TEST_PYTHON_ON_PATH} -c "import sys; print(sys.executable)"
                  OUTPUT_VARIABLE interpreter OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND EXISTS "${interpreter}" AND NOT interpreter STREQUAL KIVO_TEST_PYTHON_ON_PATH)
    set(KIVO_TEST_PYTHON ${interpreter})
    get_filename_component(interpreter_folder ${interpreter} DIRECTORY)
    set(KIVO_TEST_PATH "PATH=path_list_prepend:${interpreter_folder}")
  endif()
endif()
function(kivo_add_test name)
  cmake_parse_arguments(ARG "PLAIN;GPU" "SECONDS;TIMEOUT" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_PLAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kivo_plain_test_support kivo_warnings)
  elseif(ARG_GPU)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kivo_gpu_test_support kivo_warnings)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kivo_test_support kivo_warnings)
  endif()
  set(arguments --gtest_shuffle --gtest_repeat=2 --gtest_random_seed=0)
  set(modifications ${KIVO_TEST_PATH})
  if(ARG_GPU AND KIVO_SANITIZE)
    # Mesa's LLVM renderer registers the unwind tables of the code it compiles while it holds the
    # unwinder's lock, and the sanitizer's full unwinding of that allocation waits for the same
    # lock forever: these tests render with Mesa's renderer that compiles nothing. The driver is
    # unloaded before the leak check, so what it keeps can be neither named nor suppressed: memory
    # errors are still checked, leaks not.
    list(APPEND modifications "GALLIUM_DRIVER=set:softpipe" "ASAN_OPTIONS=string_append::detect_leaks=0")
  endif()
  if(NOT ARG_SECONDS OR ARG_SECONDS LESS_EQUAL KIVO_TEST_SHARD_SECONDS)
    add_test(NAME ${name} COMMAND ${name} ${arguments})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      ENVIRONMENT_MODIFICATION "${modifications}")
    kivo_show_skips(${name})
    if(ARG_SECONDS)
      set_tests_properties(${name} PROPERTIES COST ${ARG_SECONDS})
    endif()
    if(ARG_LABELS)
      set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    if(ARG_TIMEOUT)
      set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
    return()
  endif()
  # The count of the tests, written after each link; ctest reads it (kivo_google_test_shards).
  set(count_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_test_count.txt)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DOUTPUT=${count_file}
            -P ${PROJECT_SOURCE_DIR}/cmake/count_google_tests.cmake
    VERBATIM)
  math(EXPR shards "(${ARG_SECONDS} + ${KIVO_TEST_SHARD_SECONDS} - 1) / ${KIVO_TEST_SHARD_SECONDS}")
  set(call NAME ${name} PROGRAM $<TARGET_FILE:${name}> COUNT_FILE ${count_file} SHARDS ${shards}
    SECONDS ${ARG_SECONDS} SKIP_RETURN_CODE ${KIVO_TEST_SKIP_CODE} ARGUMENTS ${arguments}
    ENVIRONMENT_MODIFICATION ${modifications} LABELS ${ARG_LABELS})
  if(ARG_TIMEOUT)
    list(APPEND call TIMEOUT ${ARG_TIMEOUT})
  endif()
  list(JOIN call "\" \"" call)
  set(shard_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake)
  file(GENERATE OUTPUT ${shard_file} CONTENT
    "include(${PROJECT_SOURCE_DIR}/cmake/google_test_shards.cmake)\nkivo_google_test_shards(\"${call}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${shard_file})
endfunction()

# kivo_add_test_fixtures(<name> [FROM <folder> ...])
# Compiles the frozen stored texts in the folder "fixtures" beside the test's sources into the
# test executable <name>, as Qt resources under ":/fixtures/"; kivo::test::fixture("<file name>")
# (tests/support/fixture.h) reads one. FROM takes the fixtures of other test folders instead
# (folders relative to tests/), for a test or benchmark over the stored texts of several document
# types, whose file names may not repeat. The texts were written once, by hand or by a
# program that is not kept, and are never produced by the build: they stand for what earlier
# releases stored, and for the CSV exports (*.csv) that a change of their writer must leave as
# they are.
function(kivo_add_test_fixtures name)
  cmake_parse_arguments(ARG "" "" "FROM" ${ARGN})
  set(folders ${CMAKE_CURRENT_SOURCE_DIR}/fixtures)
  if(ARG_FROM)
    list(TRANSFORM ARG_FROM PREPEND ${PROJECT_SOURCE_DIR}/tests/ OUTPUT_VARIABLE folders)
    list(TRANSFORM folders APPEND /fixtures)
  endif()
  set(index 0)
  set(names "")
  foreach(folder IN LISTS folders)
    file(GLOB fixtures CONFIGURE_DEPENDS ${folder}/*.json ${folder}/*.csv)
    if(NOT fixtures)
      message(FATAL_ERROR "kivo_add_test_fixtures(${name}): ${folder} holds no fixtures")
    endif()
    foreach(fixture IN LISTS fixtures)
      cmake_path(GET fixture FILENAME file_name)
      if(file_name IN_LIST names)
        message(FATAL_ERROR "kivo_add_test_fixtures(${name}): two fixtures are named ${file_name}")
      endif()
      list(APPEND names ${file_name})
    endforeach()
    qt_add_resources(${name} "${name}_fixtures_${index}" PREFIX /fixtures BASE ${folder} FILES ${fixtures})
    math(EXPR index "${index} + 1")
  endforeach()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(${name} PRIVATE Qt6::Core)
endfunction()

# kivo_path_definitions(<target> <NAME> <path> [<NAME> <path> ...])
# Defines each NAME, for a test or benchmark, as the path of a file or folder relative to the
# target's own executable; kivo::test::beside_executable (tests/support/build_path.h) makes it whole
# again at run time. A full path on the compile line would name the checkout, and a clone in
# another folder would miss the compiler cache for that unit.
function(kivo_path_definitions target)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs name path)
    target_compile_definitions(${target} PRIVATE
      "${name}=\"$<PATH:RELATIVE_PATH,${path},$<TARGET_FILE_DIR:${target}>>\"")
  endwhile()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
endfunction()

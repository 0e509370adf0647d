# kivo_add_test(<name> SOURCES ... LIBRARIES ... [PLAIN | GPU] [BATCH <n>] [SHUFFLED_SHARDS <n>])
# One GoogleTest executable per tested area. By default the test's main creates a QApplication on
# the offscreen platform and points every data and settings folder at a private temporary folder,
# so no test touches the user's own settings, logs or databases. PLAIN tests (code without Qt) use
# GoogleTest's own main. GPU tests render with Qt Quick's OpenGL scene graph on a private X display
# (Xvfb), as the application does on a desktop.
# Starting a test binary costs more than most of its cases, so ctest runs the cases in batches of
# up to <n> cases of one suite (8 by default; 1 for binaries whose cases each take seconds). The
# build lists the cases once the binary is linked (cmake/KivoTestBatches.cmake). ctest also runs
# the whole executable shuffled and repeated (<name>.shuffled); a binary whose whole run takes
# longer than the rest of the suite is split into <n> shards (<name>.shuffled.<i>), each shuffled
# and repeated, so that it does not set the suite's wall time alone.
function(kivo_add_test name)
  cmake_parse_arguments(ARG "PLAIN;GPU" "BATCH;SHUFFLED_SHARDS" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_BATCH)
    set(ARG_BATCH 8)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_PLAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main kivo_warnings)
  elseif(ARG_GPU)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kivo_gpu_test_support kivo_warnings)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kivo_test_support kivo_warnings)
  endif()
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${name}> -D CTEST_FILE=${ctest_file}
            -D BATCH=${ARG_BATCH} -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/KivoTestBatches.cmake
    BYPRODUCTS ${ctest_file}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file} "if(EXISTS [==[${ctest_file}]==])\n  include([==[${ctest_file}]==])\nelse()\n  add_test([==[${name}_NOT_BUILT]==] [==[${name}_NOT_BUILT]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
  # The whole binary once more, in a new random order every run and twice over: a test that needs
  # what an earlier one left behind, or leaves something behind for a later one, fails here. The
  # output names the seed (--gtest_random_seed) that repeats the order.
  set(shuffled_command ${name} --gtest_shuffle --gtest_repeat=2 --gtest_random_seed=0)
  if(NOT ARG_SHUFFLED_SHARDS OR ARG_SHUFFLED_SHARDS LESS 2)
    add_test(NAME ${name}.shuffled COMMAND ${shuffled_command})
    set_tests_properties(${name}.shuffled PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS shuffled)
    return()
  endif()
  math(EXPR last_shard "${ARG_SHUFFLED_SHARDS} - 1")
  foreach(shard RANGE ${last_shard})
    add_test(NAME ${name}.shuffled.${shard} COMMAND ${shuffled_command})
    set_tests_properties(${name}.shuffled.${shard} PROPERTIES LABELS shuffled ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${ARG_SHUFFLED_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# kivo_add_test_fixtures(<name>)
# Compiles the frozen stored texts in the folder "fixtures" beside the test's sources into the
# test executable <name>, as Qt resources under ":/fixtures/"; kivo::test::fixture("<file name>")
# (tests/support/fixture.h) reads one. The texts were written once, by hand or by a program that
# is not kept, and are never produced by the build: they stand for what earlier releases stored.
function(kivo_add_test_fixtures name)
  file(GLOB fixtures CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/*.json)
  qt_add_resources(${name} "${name}_fixtures" PREFIX /fixtures BASE ${CMAKE_CURRENT_SOURCE_DIR}/fixtures
    FILES ${fixtures})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(${name} PRIVATE Qt6::Core)
endfunction()

# cmake -DSOURCE_DIR=<repo> -DWORK=<folder> -DGENERATOR=<generator> -DGOOGLE_TEST=<program>
#       -DQUICK_TEST=<program> -DQUICK_TEST_FILE=<file> -P expect_skipped_report.cmake
# Runs the planted GoogleTest program and Qt Quick Test file that skip, under a ctest project of
# their own made with the suite's kivo_show_skips (so that the suite's own log is left alone), and
# passes when ctest shows a run with a skip as skipped and one with a failure beside the skip as
# failed, ending in failure, and the test command's listing names each skipped test with its reason.
foreach(variable SOURCE_DIR WORK GENERATOR GOOGLE_TEST QUICK_TEST QUICK_TEST_FILE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repo> -DWORK=<folder> -DGENERATOR=<generator> -DGOOGLE_TEST=<program> -DQUICK_TEST=<program> -DQUICK_TEST_FILE=<file> -P expect_skipped_report.cmake")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/project/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(skipped_report NONE)
enable_testing()
include(${SOURCE_DIR}/cmake/KivoTesting.cmake)
add_test(NAME google_skip COMMAND ${GOOGLE_TEST} --gtest_filter=-PlantedSkip.Fails)
add_test(NAME google_skip_and_failure COMMAND ${GOOGLE_TEST})
add_test(NAME quick_skip COMMAND ${QUICK_TEST} -input ${QUICK_TEST_FILE})
kivo_show_skips(google_skip google_skip_and_failure quick_skip)
")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/project -B ${WORK}/build -G ${GENERATOR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The planted project cannot be configured:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${WORK}/build
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
foreach(expected "google_skip [.]+[*]+Skipped" "google_skip_and_failure [.]+[*]+Failed" "quick_skip [.]+[*]+Skipped")
  if(NOT output MATCHES "${expected}")
    message(FATAL_ERROR "ctest's summary has no line that matches '${expected}'")
  endif()
endforeach()
if(result EQUAL 0)
  message(FATAL_ERROR "ctest passed a run with a failure beside its skip")
endif()

find_program(PYTHON python3 REQUIRED)
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/scripts/skipped_tests.py ${WORK}/build/Testing/Temporary/LastTest.log
                RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE listing)
message("${listing}")
set(expected_listing
"Skipped tests, with the reason each gave:
  google_skip: PlantedSkip.IsSkipped: this machine lacks what the test needs
  google_skip_and_failure: PlantedSkip.IsSkipped: this machine lacks what the test needs
  quick_skip: highlight::PlantedSkip::test_isSkipped\\(\\): this machine lacks what the test needs
")
if(NOT result EQUAL 0 OR NOT listing MATCHES "^${expected_listing}$")
  message(FATAL_ERROR "The listing of the skipped tests is not:\n${expected_listing}")
endif()

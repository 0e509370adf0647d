# cmake -DPROGRAM=<test program> -DOUTPUT=<file> -P count_google_tests.cmake
# Writes the number of tests the GoogleTest program runs (those it lists, less the disabled ones)
# to OUTPUT, which ctest reads to give the program as many shards as it has tests at most. The
# file is rewritten only when the number changes. Run after every link of the program: a test
# added or removed changes its shards without a new configure.
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${failed}):\n${errors}")
endif()
# Suites at the start of a line, each followed by its tests, indented; a test or suite whose name
# starts with DISABLED_ does not run.
string(REPLACE ";" "," listing "${listing}")
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(tests "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  ([A-Za-z0-9_/]+)")
    set(test ${suite}.${CMAKE_MATCH_1})
    if(NOT test MATCHES "(^|[./])DISABLED_")
      list(APPEND tests ${test})
    endif()
  endif()
endforeach()
list(LENGTH tests count)
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} has no test to run")
endif()
set(previous "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} previous)
endif()
if(NOT previous STREQUAL "${count}")
  file(WRITE ${OUTPUT} "${count}")
endif()

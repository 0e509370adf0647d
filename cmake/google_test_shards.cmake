# Read by ctest, not by the build: the shards of a GoogleTest program (kivo_add_test), as many as
# its SECONDS ask for but never more than the tests it has, which its last build counted into
# COUNT_FILE (count_google_tests.cmake). Each shard, <NAME>.<i>, runs every n-th test of the
# program in a process of its own and is costed so that ctest starts it early. Until a build counted
# the tests, the program runs whole in one shard.
function(kivo_google_test_shards)
  cmake_parse_arguments(ARG "" "NAME;PROGRAM;COUNT_FILE;SHARDS;SECONDS;SKIP_RETURN_CODE;TIMEOUT"
                        "ARGUMENTS;ENVIRONMENT_MODIFICATION;LABELS" ${ARGN})
  set(shards 1)
  if(EXISTS ${ARG_COUNT_FILE})
    file(READ ${ARG_COUNT_FILE} count)
    set(shards ${ARG_SHARDS})
    if(count LESS shards)
      set(shards ${count})
    endif()
  endif()
  math(EXPR cost "(${ARG_SECONDS} + ${shards} - 1) / ${shards}")
  math(EXPR last_shard "${shards} - 1")
  foreach(shard RANGE ${last_shard})
    add_test(${ARG_NAME}.${shard} ${ARG_PROGRAM} ${ARG_ARGUMENTS})
    set_tests_properties(${ARG_NAME}.${shard} PROPERTIES COST ${cost} SKIP_RETURN_CODE ${ARG_SKIP_RETURN_CODE}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}"
      ENVIRONMENT_MODIFICATION "${ARG_ENVIRONMENT_MODIFICATION}")
    if(ARG_LABELS)
      set_tests_properties(${ARG_NAME}.${shard} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    if(ARG_TIMEOUT)
      set_tests_properties(${ARG_NAME}.${shard} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
  endforeach()
endfunction()

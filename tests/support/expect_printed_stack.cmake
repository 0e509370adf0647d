# cmake -DENDING=<crash|hang> -DFRAME=<regex> -DRUNNING=<regex> -P expect_printed_stack.cmake <program> [<argument> ...]
# Runs a test program that crashes or hangs on purpose and passes when it died of SIGSEGV after
# printing the crashing thread's stack (crash), or was ended by its hang watchdog after printing
# every thread's stack, the main thread's first (hang); with a frame that matches FRAME, under
# what follows "Running: " (the test that ran, a line or more) matching RUNNING. What a test
# crashing or hanging in CI shows.
set(command "")
math(EXPR last "${CMAKE_ARGC} - 1")
set(after_script FALSE)
foreach(index RANGE 1 ${last})
  if(after_script)
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "-P")
    math(EXPR script "${index} + 1")
    set(skip_to ${script})
  endif()
  if(DEFINED skip_to AND index EQUAL skip_to)
    set(after_script TRUE)
  endif()
endforeach()
if(NOT command OR NOT DEFINED FRAME OR NOT DEFINED RUNNING OR NOT ENDING MATCHES "^(crash|hang)$")
  message(FATAL_ERROR "usage: cmake -DENDING=<crash|hang> -DFRAME=<regex> -DRUNNING=<regex> -P expect_printed_stack.cmake <program> [<argument> ...]")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(ENDING STREQUAL "crash")
  set(ended "Segmentation fault")
  set(heading "Fatal signal SIGSEGV [^\n]*; its stack:\n")
else()
  # The hang watchdog's exit code, that of timeout(1).
  set(ended 124)
  set(heading "Hung: the process still ran after [0-9]+ s; the stacks of its threads:\nThread [0-9]+[^\n]*, the main thread:\n")
endif()
if(NOT result STREQUAL ended)
  message(FATAL_ERROR "The program was to end with '${ended}'; it ended with: ${result}")
endif()
if(NOT output MATCHES "\nRunning: ${RUNNING}\n${heading}#0 ")
  message(FATAL_ERROR "The program did not print the stack under the test that ran, as '${RUNNING}' says")
endif()
if(NOT output MATCHES "\n#[0-9]+ ${FRAME}")
  message(FATAL_ERROR "The printed stack has no frame that matches '${FRAME}'")
endif()

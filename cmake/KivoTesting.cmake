include(GoogleTest)

# kivo_add_test(<name> SOURCES ... LIBRARIES ... [PLAIN])
# One GoogleTest executable per tested area. By default the test's main creates a QApplication on
# the offscreen platform and points every data and settings folder at a private temporary folder,
# so no test touches the user's own settings, logs or databases. PLAIN tests (code without Qt) use
# GoogleTest's own main.
function(kivo_add_test name)
  cmake_parse_arguments(ARG "PLAIN" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_PLAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main kivo_warnings)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kivo_test_support kivo_warnings)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

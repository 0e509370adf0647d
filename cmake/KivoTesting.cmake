include(GoogleTest)

# kivo_add_test(<name> SOURCES ... LIBRARIES ... [PLAIN | GPU])
# One GoogleTest executable per tested area. By default the test's main creates a QApplication on
# the offscreen platform and points every data and settings folder at a private temporary folder,
# so no test touches the user's own settings, logs or databases. PLAIN tests (code without Qt) use
# GoogleTest's own main. GPU tests render with Qt Quick's OpenGL scene graph on a private X display
# (Xvfb), as the application does on a desktop.
function(kivo_add_test name)
  cmake_parse_arguments(ARG "PLAIN;GPU" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_PLAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main kivo_warnings)
  elseif(ARG_GPU)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kivo_gpu_test_support kivo_warnings)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kivo_test_support kivo_warnings)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

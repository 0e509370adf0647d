# Given to a measured configuration as CMAKE_PROJECT_INCLUDE (measure.sh --tests): every target under
# tests/ compiles without ccache and links through launcher.sh, which logs each job's CPU time to
# KIVO_MEASURE_LOG (links to KIVO_MEASURE_LOG.link); the product code keeps the project's ccache.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kivo_time_test_targets ${CMAKE_SOURCE_DIR}/tests)
set(kivo_measure_launcher ${CMAKE_CURRENT_LIST_DIR}/launcher.sh)
function(kivo_time_test_targets folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
      set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${kivo_measure_launcher} ${KIVO_MEASURE_LOG})
      set_property(TARGET ${target} PROPERTY CXX_LINKER_LAUNCHER ${kivo_measure_launcher} ${KIVO_MEASURE_LOG}.link)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS folders)
    kivo_time_test_targets(${sub})
  endforeach()
endfunction()

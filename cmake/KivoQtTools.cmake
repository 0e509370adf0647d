# kivo_run_qt_tool(<tool> REASON <text> [ENVIRONMENT <VAR=value>...] [ARGUMENTS <argument>...])
# Points the imported Qt tool at a script in the build folder that runs it with the environment and
# leading arguments given, so that every use of the tool by Qt's CMake functions runs it so.
function(kivo_run_qt_tool tool)
  cmake_parse_arguments(ARG "" "REASON" "ENVIRONMENT;ARGUMENTS" ${ARGN})
  get_target_property(tool_location Qt6::${tool} LOCATION)
  set(tool_name ${tool})
  set(tool_reason "${ARG_REASON}")
  list(JOIN ARG_ENVIRONMENT " " tool_environment)
  list(JOIN ARG_ARGUMENTS " " tool_arguments)
  if(tool_environment)
    string(APPEND tool_environment " ")
  endif()
  if(tool_arguments)
    string(APPEND tool_arguments " ")
  endif()
  set(script ${PROJECT_BINARY_DIR}/qt_tools/${tool})
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tools/qt_tool.in ${script} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  get_target_property(configurations Qt6::${tool} IMPORTED_CONFIGURATIONS)
  foreach(configuration IN LISTS configurations)
    set_target_properties(Qt6::${tool} PROPERTIES IMPORTED_LOCATION_${configuration} ${script})
  endforeach()
endfunction()

# rcc writes each packed file's modification time into the code it makes, and every file of a new
# clone is new. The first resource format keeps no times; a resource then has no time of its own,
# and Qt takes the executable's where it needs one (the QML disk cache).
kivo_run_qt_tool(rcc REASON "the resource format without the packed files' times"
  ARGUMENTS --format-version 1)
# qsb writes a shader's variants in the order of a hash table whose seed changes with every run.
kivo_run_qt_tool(qsb REASON "with the hash tables' seed fixed, so its output keeps one order"
  ENVIRONMENT QT_HASH_SEED=0)
# qmlcachegen's C++ still differs from run to run (it declares registers in the order of their
# addresses), so the units of the QML modules' compiled views miss the cache in a new clone.
# moc reads every header it finds on its include path, and AUTOMOC gives it the compiler's own
# include folders too (the standard library's): reading those made up about two thirds of each
# run's CPU, and moc makes the same code without them.
function(kivo_moc_without_compiler_includes)
  get_target_property(moc_location Qt6::moc LOCATION)
  set(dropped ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  list(TRANSFORM dropped PREPEND -I)
  list(JOIN dropped "|" moc_dropped_arguments)
  set(script ${PROJECT_BINARY_DIR}/qt_tools/moc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tools/moc.in ${script} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  # AUTOMOC takes the location of no configuration.
  set_target_properties(Qt6::moc PROPERTIES IMPORTED_LOCATION ${script})
  get_target_property(configurations Qt6::moc IMPORTED_CONFIGURATIONS)
  foreach(configuration IN LISTS configurations)
    set_target_properties(Qt6::moc PROPERTIES IMPORTED_LOCATION_${configuration} ${script})
  endforeach()
endfunction()
kivo_moc_without_compiler_includes()

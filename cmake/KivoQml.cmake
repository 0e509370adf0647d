# kivo_qml_types(<header> <target>...)
# Each area registers its own QML types: <header>, in the area's folder, declares them for the
# module "Ostrel.App" (QML_FOREIGN naming types of the <target>s, QML_NAMED_ELEMENT giving the
# QML name). The module (qml/, added after src/) compiles every header handed in here and links
# every target, so adding a type touches only its area. The header's file name must be unique:
# the module's generated registration includes it by that name.
function(kivo_qml_types header)
  get_filename_component(path ${header} ABSOLUTE)
  get_filename_component(folder ${path} DIRECTORY)
  set_property(GLOBAL APPEND PROPERTY KIVO_QML_TYPE_HEADERS ${path})
  set_property(GLOBAL APPEND PROPERTY KIVO_QML_TYPE_FOLDERS ${folder})
  set_property(GLOBAL APPEND PROPERTY KIVO_QML_TYPE_TARGETS ${ARGN})
  foreach(target IN LISTS ARGN)
    qt_extract_metatypes(${target})
  endforeach()
endfunction()

# One precompiled header of the heavy, stable headers (Qt Core, the standard library, Boost.Describe
# and UUID, fmt, nlohmann), compiled once by kivo_pch and reused by every C++ target of the project
# that links the foundation (kivo_use_precompiled_headers, called at the end of the top-level
# CMakeLists.txt). GCC takes a precompiled header only where every macro it was made with is
# defined alike, so kivo_pch has only what every foundation user has: Qt Core, fmt, Boost and the
# warning flags; its users may add more (Qt Gui, Qml, spdlog), whose definitions those headers
# never look at. -Winvalid-pch says when a target cannot use it.
add_library(kivo_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch_donor.cpp)
target_link_libraries(kivo_pch PRIVATE Qt6::Core Boost::headers fmt::fmt nlohmann_json::nlohmann_json kivo_warnings)
target_precompile_headers(kivo_pch PRIVATE
  <algorithm> <array> <chrono> <cstddef> <cstdint> <expected> <filesystem> <functional> <map>
  <memory> <optional> <set> <stdexcept> <string> <string_view> <tuple> <type_traits>
  <unordered_map> <utility> <variant> <vector>
  <QAbstractListModel> <QAbstractTableModel> <QByteArray> <QDateTime> <QHash> <QList> <QLocale>
  <QObject> <QPointer> <QSortFilterProxyModel> <QString> <QStringList> <QTimer> <QVariant>
  <boost/describe.hpp> <boost/mp11.hpp> <boost/uuid/uuid.hpp>
  <fmt/format.h> <nlohmann/json.hpp>)

# True in <result> when <target> compiles with osr_foundation's usage requirements: it links
# osr_foundation itself, or a target that passes it on. A private link of a dependency does not
# count: its compile definitions (fmt's FMT_SHARED) never reach <target>, and GCC would refuse the
# precompiled header. <own> is ON for the target itself, whose private links count.
function(kivo_links_foundation target result own)
  set(${result} OFF PARENT_SCOPE)
  if(target STREQUAL "osr_foundation")
    set(${result} ON PARENT_SCOPE)
    return()
  endif()
  if(NOT TARGET ${target} OR target MATCHES "::")
    return()
  endif()
  get_target_property(type ${target} TYPE)
  set(libraries "")
  if(own AND NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND libraries ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND libraries ${interface})
  endif()
  foreach(library IN LISTS libraries)
    kivo_links_foundation(${library} links OFF)
    if(links)
      set(${result} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Every target below <folder> that compiles C++ and links the foundation reuses kivo_pch.
function(kivo_use_precompiled_headers folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    # The QML plugins Qt makes around a module see none of the module's own links.
    if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$" AND NOT target MATCHES "^kivo_pch$|plugin$")
      kivo_links_foundation(${target} links ON)
      if(links)
        target_precompile_headers(${target} REUSE_FROM kivo_pch)
      endif()
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS folders)
    kivo_use_precompiled_headers(${sub})
  endforeach()
endfunction()

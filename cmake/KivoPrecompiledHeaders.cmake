# One precompiled header of the heavy, stable headers (Qt Core/Gui/Qml, the standard library,
# Boost.Describe and UUID, fmt, spdlog, nlohmann), compiled once by kivo_pch and reused by every
# C++ target of the project that links Qt (kivo_use_precompiled_headers, called at the end of the
# top-level CMakeLists.txt). All of them share the flags and definitions that matter to it; GCC
# says so when one does not (-Winvalid-pch).
add_library(kivo_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch_donor.cpp)
target_link_libraries(kivo_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Qml Boost::headers fmt::fmt spdlog::spdlog
  nlohmann_json::nlohmann_json)
target_precompile_headers(kivo_pch PRIVATE
  <algorithm> <array> <chrono> <cstddef> <cstdint> <expected> <filesystem> <functional> <map>
  <memory> <optional> <set> <stdexcept> <string> <string_view> <tuple> <type_traits>
  <unordered_map> <utility> <variant> <vector>
  <QAbstractListModel> <QAbstractTableModel> <QByteArray> <QColor> <QDateTime> <QHash> <QList>
  <QLocale> <QObject> <QPointer> <QSortFilterProxyModel> <QString> <QStringList> <QTimer>
  <QVariant> <QtQml/qqml.h>
  <boost/describe.hpp> <boost/mp11.hpp> <boost/uuid/uuid.hpp>
  <fmt/format.h> <nlohmann/json.hpp> <spdlog/spdlog.h>)

# Every target below <folder> that compiles C++ and links Qt Core reuses kivo_pch.
function(kivo_use_precompiled_headers folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$" OR target STREQUAL "kivo_pch")
      continue()
    endif()
    get_target_property(libraries ${target} LINK_LIBRARIES)
    set(links_qt OFF)
    foreach(library IN LISTS libraries)
      if(library MATCHES "^(Qt6::|osr_foundation|kivo_)" AND NOT library STREQUAL "kivo_warnings")
        set(links_qt ON)
      endif()
    endforeach()
    if(links_qt)
      target_precompile_headers(${target} REUSE_FROM kivo_pch)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS folders)
    kivo_use_precompiled_headers(${sub})
  endforeach()
endfunction()

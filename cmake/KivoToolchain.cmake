# Compiler settings shared by every target of the project.
set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
# Release keeps assertions: a lab application should stop on a broken invariant, not go on silently.
# Line tables (-g1, no types or variables) let the stack a crashing test prints name each frame's
# file and line; their cost is in bench/compile_cost/README.md. Their paths are relative to the
# checkout (ccache, below, maps its base folder so too), so a clone in another folder still hits the
# cache, and a frame names a file of the checkout that runs, not of the one that filled the cache.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -fdebug-prefix-map=${CMAKE_SOURCE_DIR}=." CACHE STRING "" FORCE)

# ccache keyed on paths relative to the checkout, so a clone in another folder hits the same cache
# when its build folder lies at the same place inside it (scripts/ build into build/). What makes a
# unit's text or command line name the checkout's own path defeats that: the unity units include
# their sources by relative paths (kivo_relocatable_unity_units), and tests find the files and
# programs they need relative to their own executable (kivo_path_definitions).
find_program(KIVO_CCACHE ccache)
if(KIVO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime ${KIVO_CCACHE})
endif()

# lld links in about a third of the CPU time of GNU ld, and the project links many test executables.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KIVO_LINKER_LLD)
if(KIVO_LINKER_LLD)
  add_link_options(-fuse-ld=lld)
endif()
# The line tables and function names of every library a test links are copied into each test
# executable: compressed, a build folder holds less than half of them (the crash layer's
# libbacktrace reads them so), for about a second more of a large link.
add_link_options("$<$<CONFIG:Release>:LINKER:--compress-debug-sections=zlib>")

# GNU ar writes the archive's symbol index itself: the ranlib CMake runs after it wrote the same
# index again, about half of each static library's archiving CPU.
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Units that format through fmt call the formatting engine the shared fmt library holds instead of
# compiling their own copy of it (cmake/fmt_instances/fmt/format.h).
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/fmt_instances)

# Warnings apply to our own code only; third-party headers come in as system includes.
add_library(kivo_warnings INTERFACE)
target_compile_options(kivo_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# fmt 9 with C++23: spdlog must use the system fmt, not its bundled copy.
add_compile_definitions(SPDLOG_FMT_EXTERNAL QT_NO_KEYWORDS)

# Unity builds compile several sources of a target as one unit, so the heavy headers and the
# templates they instantiate (the C++ qmlcachegen makes of the QML files included) are compiled
# once per batch instead of once per file. Every target of the project; a target may choose its
# own batch size. Most of a unit's cost is the headers its sources share, so a target of up to 16
# sources compiles as one unit: the ten QML-type tests cost 78 CPU-s as one unit, 146 as two of
# eight.
option(KIVO_UNITY_BUILD "Compile several sources of a target as one unit" ON)
set(KIVO_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unit in unity builds")
set(CMAKE_UNITY_BUILD ${KIVO_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${KIVO_UNITY_BATCH_SIZE})
if(KIVO_UNITY_BUILD)
  # GCC reads the sources a unity unit includes as it reads headers, and would take a test's
  # fixture in its source's anonymous namespace for a header's type used by a test outside it.
  target_compile_options(kivo_warnings INTERFACE -Wno-subobject-linkage)
endif()

# The C++ that moc makes of a target's headers (AUTOMOC) is one more unit, mocs_compilation.cpp,
# which parses the headers of the target's Qt classes and Qt's again; compiled inside the target's
# last unity unit, where those headers are read already, it costs next to nothing (a 9.9 CPU-s moc
# unit added 0.2 s to its neighbour). kivo_moc_in_unity_units(<folder>) does that for every
# library and executable below the folder; the top CMakeLists calls it once all targets exist.
# Most test and benchmark executables declare no Qt class of their own: AUTOMOC would still scan
# them, run moc's preprocessor set-up and compile an empty moc unit, so for them it is off.
function(kivo_moc_in_unity_units folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT automoc OR NOT unity OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
      continue()
    endif()
    if(type STREQUAL "EXECUTABLE")
      kivo_declares_qt_classes(${target} declares)
      if(NOT declares)
        set_target_properties(${target} PROPERTIES AUTOMOC OFF)
        continue()
      endif()
    endif()
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
    if(NOT autogen_dir)
      set(autogen_dir ${binary_dir}/${target}_autogen)
    endif()
    set_source_files_properties(${autogen_dir}/mocs_compilation.cpp TARGET_DIRECTORY ${target}
      PROPERTIES HEADER_FILE_ONLY ON)
    set(unit ${binary_dir}/CMakeFiles/${target}_mocs.cpp)
    file(RELATIVE_PATH included ${binary_dir}/CMakeFiles ${autogen_dir}/mocs_compilation.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${included}\"\n")
    target_sources(${target} PRIVATE ${unit})
    set_source_files_properties(${unit} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON)
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    kivo_moc_in_unity_units(${subfolder})
  endforeach()
endfunction()

# Whether AUTOMOC would find work in the target's own files: its sources, and the headers it pairs
# with a source by name, declaring a Qt class or including a source's .moc. A QML module and a
# source list with generator expressions count as needing it.
function(kivo_declares_qt_classes target result)
  set(${result} ON PARENT_SCOPE)
  get_target_property(qml_uri ${target} QT_QML_MODULE_URI)
  get_target_property(sources ${target} SOURCES)
  if(qml_uri OR sources MATCHES "\\$<")
    return()
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
    get_filename_component(folder ${source} DIRECTORY)
    get_filename_component(stem ${source} NAME_WLE)
    foreach(file IN ITEMS ${source} ${folder}/${stem}.h ${folder}/${stem}.hpp ${folder}/${stem}_p.h)
      if(NOT EXISTS ${file} OR IS_DIRECTORY ${file})
        continue()
      endif()
      file(STRINGS ${file} found REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|\\.moc[\">]" LIMIT_COUNT 1)
      if(found)
        return()
      endif()
    endforeach()
  endforeach()
  set(${result} OFF PARENT_SCOPE)
endfunction()

# CMake's own unity units include their sources by absolute path, which puts the checkout's path
# into every unit's text, so a clone in another folder misses the cache in every unit. These units
# include their sources by paths relative to the unit itself, batched as CMake batches them: the
# target's sources in order, UNITY_BUILD_BATCH_SIZE at a time (0: all in one), leaving out what
# CMake leaves out (sources with flags of their own or SKIP_UNITY_BUILD_INCLUSION).
# kivo_relocatable_unity_units(<folder>) does that for every target below the folder; the top
# CMakeLists calls it once all targets exist, after kivo_moc_in_unity_units.
function(kivo_relocatable_unity_units folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(unity ${target} UNITY_BUILD)
    if(unity AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      kivo_write_unity_units(${target})
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    kivo_relocatable_unity_units(${subfolder})
  endforeach()
endfunction()

function(kivo_write_unity_units target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  get_target_property(batch_size ${target} UNITY_BUILD_BATCH_SIZE)
  set(unit_dir ${binary_dir}/${target}_unity)
  set(batch "")
  set(units "")
  set(count 0)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cxx|cc)$")
      continue()
    endif()
    set(own_flags "")
    foreach(property IN ITEMS HEADER_FILE_ONLY SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS
                              COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value ${source} TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(own_flags ${property})
      endif()
    endforeach()
    if(own_flags)
      continue()
    endif()
    if(IS_ABSOLUTE ${source})
      set(path ${source})
    elseif(EXISTS ${source_dir}/${source})
      set(path ${source_dir}/${source})
    else()
      set(path ${binary_dir}/${source})
    endif()
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    file(RELATIVE_PATH included ${unit_dir} ${path})
    string(APPEND batch "#include \"${included}\"\n")
    math(EXPR count "${count} + 1")
    if(batch_size GREATER 0 AND count EQUAL batch_size)
      kivo_add_unity_unit(${target} ${unit_dir} "${batch}" units)
      set(batch "")
      set(count 0)
    endif()
  endforeach()
  if(NOT batch STREQUAL "")
    kivo_add_unity_unit(${target} ${unit_dir} "${batch}" units)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
endfunction()

function(kivo_add_unity_unit target unit_dir content units_variable)
  set(units ${${units_variable}})
  list(LENGTH units index)
  set(unit ${unit_dir}/unity_${index}.cxx)
  file(CONFIGURE OUTPUT ${unit} CONTENT "/* generated by kivo_relocatable_unity_units */\n${content}")
  target_sources(${target} PRIVATE ${unit})
  set_source_files_properties(${unit} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON)
  list(APPEND units ${unit})
  set(${units_variable} ${units} PARENT_SCOPE)
endfunction()

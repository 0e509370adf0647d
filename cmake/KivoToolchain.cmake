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
set(CMAKE_CXX_FLAGS_RELEASE "-O2" CACHE STRING "" FORCE)

# ccache keyed on paths relative to the checkout, so a clone in another folder hits the same cache.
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

# Warnings apply to our own code only; third-party headers come in as system includes.
add_library(kivo_warnings INTERFACE)
target_compile_options(kivo_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# fmt 9 with C++23: spdlog must use the system fmt, not its bundled copy.
add_compile_definitions(SPDLOG_FMT_EXTERNAL QT_NO_KEYWORDS)

# Unity builds compile several sources of a target as one unit, so the heavy headers and the
# templates they instantiate (the C++ qmlcachegen makes of the QML files included) are compiled
# once per batch instead of once per file. Every target of the project; a folder may choose its
# own batch size.
option(KIVO_UNITY_BUILD "Compile several sources of a target as one unit" ON)
set(KIVO_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unit in unity builds")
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
# library below the folder; the top CMakeLists calls it once all targets exist. Executables keep
# theirs apart: a test's moc unit is nearly empty.
function(kivo_moc_in_unity_units folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT automoc OR NOT unity OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
      continue()
    endif()
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
    if(NOT autogen_dir)
      set(autogen_dir ${binary_dir}/${target}_autogen)
    endif()
    set_source_files_properties(${autogen_dir}/mocs_compilation.cpp TARGET_DIRECTORY ${target}
      PROPERTIES HEADER_FILE_ONLY ON)
    set(unit ${binary_dir}/CMakeFiles/${target}_mocs.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${autogen_dir}/mocs_compilation.cpp\"\n")
    target_sources(${target} PRIVATE ${unit})
    set_source_files_properties(${unit} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON)
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    kivo_moc_in_unity_units(${subfolder})
  endforeach()
endfunction()

# The fuzz targets in the tests. Every build replays each target's seed corpus through its entry
# point, compiled with the project's compiler and linked against the project's libraries (a main of
# our own in place of libFuzzer's), so an input that once crashed a decoder and was added to the
# corpus keeps failing a test when the crash comes back.
# With KIVO_FUZZ=ON the libFuzzer targets themselves (tests/fuzz/CMakeLists.txt, a clang project
# of their own that compiles the decoding sources again, instrumented) are built too, and a smoke
# test runs each for a few seconds on a copy of its seed corpus. Off by default: that project
# recompiles the decoders with sanitizers, about a quarter of a cold build's CPU.
option(KIVO_FUZZ "Build the libFuzzer targets (needs clang++-16) and run each for seconds in the tests" OFF)

# target: the libraries its entry point needs | its seed folders (relative to tests/)
set(kivo_fuzz_targets
  "document_file:kivo_data_persistence kivo_test_document|fuzz/corpus/document_file"
  "result_file:kivo_data_persistence kivo_miravex_assay_data|fuzz/corpus/result_file"
  "stored_text:osr_foundation_templates kivo_test_document osr_foundation_persistence|fuzz/corpus/stored_text"
  "formula:osr_math|fuzz/corpus/formula"
  "database_pages:osr_foundation_database|fuzz/corpus/database_pages"
  "carry:kivo_carry_oracle|fuzz/corpus/carry"
  "pelquin_protocol:kivo_pelquin_protocol_data|data/protocol/pelquin/fixtures"
  "miravex_protocol:kivo_miravex_protocol_data|data/protocol/miravex/fixtures"
  "zorvane_protocol:kivo_zorvane_protocol_data|data/protocol/zorvane/fixtures fuzz/corpus/hostile"
  "undecided_protocol:kivo_undecided_protocol|data/protocol/undecided/fixtures fuzz/corpus/hostile"
  "pelquin_result:kivo_pelquin_assay_data|data/assay/pelquin/fixtures fuzz/corpus/hostile"
  "miravex_result:kivo_miravex_assay_data|data/assay/miravex/fixtures fuzz/corpus/hostile")

# The carry of a damaged database held against the undamaged truth: the fuzz target's and the
# fixed cases' oracle (test_data_database).
find_package(SQLite3 REQUIRED)
add_library(kivo_carry_oracle STATIC ${CMAKE_CURRENT_LIST_DIR}/carry_oracle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carry_oracle_damage.cpp ${CMAKE_CURRENT_LIST_DIR}/carry_oracle_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carry_oracle_texts.cpp ${CMAKE_CURRENT_LIST_DIR}/carry_oracle_workload.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carry_oracle_writer.cpp)
target_include_directories(kivo_carry_oracle PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(kivo_carry_oracle PUBLIC kivo_data_database PRIVATE SQLite::SQLite3 kivo_warnings)
set_target_properties(kivo_carry_oracle PROPERTIES AUTOMOC OFF)

add_library(kivo_fuzz_replay STATIC ${CMAKE_CURRENT_LIST_DIR}/replay_main.cpp)
target_link_libraries(kivo_fuzz_replay PRIVATE osr_foundation_stacks kivo_test_watchdog kivo_warnings)
set_target_properties(kivo_fuzz_replay PROPERTIES AUTOMOC OFF)

if(KIVO_FUZZ)
  find_program(KIVO_FUZZ_CLANG NAMES clang++-16 REQUIRED)
  include(ExternalProject)
  set(KIVO_FUZZ_JOBS 2 CACHE STRING "Parallel jobs of the fuzz targets' build inside the main build")
  ExternalProject_Add(kivo_fuzz
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
    CMAKE_GENERATOR Ninja
    # The smoke runs each target for seconds: -O1, as libFuzzer suggests, and line tables (enough
    # for reports that name lines) build in less time than -O2 with full debug information.
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${KIVO_FUZZ_CLANG} -DCMAKE_BUILD_TYPE=RelWithDebInfo
               "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only"
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> -j ${KIVO_FUZZ_JOBS}
    # The sources live in the main tree: let the fuzz project's own build decide what is stale.
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
endif()

foreach(entry IN LISTS kivo_fuzz_targets)
  string(REGEX MATCH "^([a-z_]+):([^|]*)\\|(.*)$" matched "${entry}")
  set(target ${CMAKE_MATCH_1})
  separate_arguments(libraries UNIX_COMMAND "${CMAKE_MATCH_2}")
  separate_arguments(seed_folders UNIX_COMMAND "${CMAKE_MATCH_3}")
  list(TRANSFORM seed_folders PREPEND ${PROJECT_SOURCE_DIR}/tests/)
  add_executable(fuzz_replay_${target} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${target}.cpp)
  target_include_directories(fuzz_replay_${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  set_target_properties(fuzz_replay_${target} PROPERTIES AUTOMOC OFF)
  target_link_libraries(fuzz_replay_${target} PRIVATE kivo_fuzz_replay ${libraries} kivo_warnings)
  add_test(NAME fuzz_replay.${target} COMMAND fuzz_replay_${target} ${seed_folders})
  if(KIVO_FUZZ)
    # Each keeps a core busy for its few seconds, and ctest fits them in beside the rest.
    add_test(NAME fuzz_smoke.${target}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke.sh ${CMAKE_BINARY_DIR}/fuzz ${target} ${seed_folders})
    set_tests_properties(fuzz_smoke.${target} PROPERTIES TIMEOUT 120 COST 6)
  endif()
endforeach()

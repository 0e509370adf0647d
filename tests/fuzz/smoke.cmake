# The fuzz targets (tests/fuzz, a clang project of their own) are built with the rest, and the
# smoke test runs each for a few seconds on its seed corpus, so a change that breaks them or that
# they catch at once shows here.
find_program(KIVO_FUZZ_CLANG NAMES clang++-16)
if(KIVO_FUZZ_CLANG)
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
# One test per target: each keeps a core busy for its few seconds, and ctest fits them in beside
# the rest.
foreach(target document_file result_file stored_text formula pelquin_protocol miravex_protocol zorvane_protocol
               undecided_protocol pelquin_result miravex_result)
  add_test(NAME fuzz_smoke.${target} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke.sh ${CMAKE_BINARY_DIR}/fuzz ${target})
  set_tests_properties(fuzz_smoke.${target} PROPERTIES TIMEOUT 120 COST 6)
endforeach()

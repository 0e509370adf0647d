# The fuzz targets (tests/fuzz, a clang project of their own) are built and each is run for a few
# seconds on its seed corpus, so a change that breaks them or that they catch at once shows here.
find_program(KIVO_FUZZ_CLANG NAMES clang++-16)
add_test(NAME fuzz_smoke COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke.sh ${KIVO_FUZZ_CLANG} ${CMAKE_BINARY_DIR}/fuzz)
set_tests_properties(fuzz_smoke PROPERTIES TIMEOUT 1200 PROCESSORS 2)

#pragma once

#include "test_outcome.h"

#include <gtest/gtest.h>

#include <iostream>

namespace kivo::test {

// Runs every test of a GoogleTest program and ends as test_exit_status says: a program with a
// skipped test and no failed one shows as skipped. A program (or a shard of one) that runs no
// test fails: ctest would show it as passed, with nothing tested.
inline int run_google_tests()
{
    auto const failed = RUN_ALL_TESTS();
    auto const& tests = *testing::UnitTest::GetInstance();
    if (!GTEST_FLAG_GET(list_tests) && tests.test_to_run_count() == 0) {
        std::cerr << "No test ran: the program has none that the filter or its shard chose\n";
        return 1;
    }
    return test_exit_status(failed, tests.skipped_test_count() > 0);
}

} // namespace kivo::test

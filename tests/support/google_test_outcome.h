#pragma once

#include "test_outcome.h"

#include <gtest/gtest.h>

namespace kivo::test {

// Runs every test of a GoogleTest program and ends as test_exit_status says: a program with a
// skipped test and no failed one shows as skipped.
inline int run_google_tests()
{
    auto const failed = RUN_ALL_TESTS();
    return test_exit_status(failed, testing::UnitTest::GetInstance()->skipped_test_count() > 0);
}

} // namespace kivo::test

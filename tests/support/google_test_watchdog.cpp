#include "test_watchdog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

namespace kivo::test {

namespace {

// The full name of the test that runs, empty between tests; read in a signal handler.
std::array<char, 512> running_test{};

char const* running()
{
    return running_test.data();
}

class RunningTest : public testing::EmptyTestEventListener {
    void OnTestStart(testing::TestInfo const& test) override
    {
        std::snprintf(running_test.data(), running_test.size(), "%s.%s", test.test_suite_name(), test.name());
    }
    void OnTestEnd(testing::TestInfo const&) override { running_test.front() = '\0'; }
};

} // namespace

void watch_google_tests()
{
    testing::UnitTest::GetInstance()->listeners().Append(new RunningTest);
    watch_for_hangs(&running);
}

} // namespace kivo::test

#include "test_watchdog.h"

#include "foundation/stacks/hang_watchdog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace watchdog_value {

// Starts the watchdog as a test program's main does, with the value in the environment, and ends
// as a program that passed: a value it refuses ends the program before that, saying why.
[[noreturn]] void start_with(char const* value)
{
    setenv("KIVO_TEST_WATCHDOG_SECONDS", value, 1);
    kivo::test::watch_for_hangs(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

class RefusedWatchdogValue : public testing::TestWithParam<char const*> {};

// A typing slip in the value would otherwise stand for the default of nine minutes, and a hang
// would be ended by CTest's timeout without its stacks.
TEST_P(RefusedWatchdogValue, EndsTheProgramAtItsStartNamingTheValue)
{
    EXPECT_EXIT(start_with(GetParam()), testing::ExitedWithCode(EXIT_FAILURE),
                std::string("KIVO_TEST_WATCHDOG_SECONDS is \"") + GetParam()
                    + "\", which is not a whole number of seconds from 1 to 86400\n");
}

INSTANTIATE_TEST_SUITE_P(NotAWholeNumberOfSeconds, RefusedWatchdogValue,
                         testing::Values("abc", "", "-1", "0", "1e9", "2.5", " 5", "5s", "86401",
                                         "99999999999999999999"));

[[gnu::noipa, noreturn]] void hang_after_starting_with(char const* value)
{
    setenv("KIVO_TEST_WATCHDOG_SECONDS", value, 1);
    kivo::test::watch_for_hangs(nullptr);
    for (;;)
        pause();
}

TEST(WatchdogValue, EndsAHungProgramAfterTheSecondsItNames)
{
    EXPECT_EXIT(hang_after_starting_with("1"), testing::ExitedWithCode(osr::foundation::stacks::hung_exit_code),
                "Hung: the process still ran after 1 s; the stacks of its threads:\n");
}

} // namespace watchdog_value

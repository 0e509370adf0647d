#include "test_watchdog.h"

#include "foundation/stacks/hang_watchdog.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace kivo::test {

namespace {

// A minute before CTest's timeout, for the stacks to be named on a loaded machine.
constexpr std::chrono::seconds default_limit{540};
// Far beyond any run the watchdog guards, for a program run by hand under a debugger.
constexpr long most_seconds = 86'400;

// The whole number of seconds the value names, from 1 to `most_seconds`; none for anything else
// (a sign, a fraction, an exponent, a space, digits beyond the range).
std::optional<std::chrono::seconds> seconds_named_by(std::string_view value)
{
    long seconds = 0;
    auto const [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    if (error != std::errc() || end != value.data() + value.size() || seconds < 1 || seconds > most_seconds)
        return std::nullopt;
    return std::chrono::seconds(seconds);
}

} // namespace

void watch_for_hangs(osr::foundation::stacks::RunningWork running)
{
    osr::foundation::stacks::name_running_work(running);
    auto const* value = std::getenv("KIVO_TEST_WATCHDOG_SECONDS");
    auto const limit = value == nullptr ? default_limit : seconds_named_by(value);
    if (!limit) {
        std::fprintf(stderr, "KIVO_TEST_WATCHDOG_SECONDS is \"%s\", which is not a whole number of seconds from 1 to %ld\n",
                     value, most_seconds);
        std::exit(EXIT_FAILURE);
    }
    osr::foundation::stacks::end_hung_process_after(*limit);
}

} // namespace kivo::test

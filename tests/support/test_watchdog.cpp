#include "test_watchdog.h"

#include "foundation/stacks/hang_watchdog.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <string_view>

namespace kivo::test {

namespace {

// A minute before CTest's timeout, for the stacks to be named on a loaded machine.
constexpr std::chrono::seconds default_limit{540};

std::chrono::seconds watchdog_limit()
{
    auto const* text = std::getenv("KIVO_TEST_WATCHDOG_SECONDS");
    if (text == nullptr)
        return default_limit;
    std::string_view const digits(text);
    long seconds = 0;
    auto const [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    return error == std::errc() && end == digits.data() + digits.size() && seconds >= 0 ? std::chrono::seconds(seconds)
                                                                                        : default_limit;
}

} // namespace

void watch_for_hangs(osr::foundation::stacks::RunningWork running)
{
    osr::foundation::stacks::name_running_work(running);
    if (auto const limit = watchdog_limit(); limit.count() > 0)
        osr::foundation::stacks::end_hung_process_after(limit);
}

} // namespace kivo::test

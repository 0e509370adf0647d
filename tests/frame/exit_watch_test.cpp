#include "frame/exit_watch.h"

#include "log_capture.h"
#include "utility/unix_signal_handler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <string>
#include <memory>
#include <stdexcept>

namespace {

// The writes the watch has finished as it leaves may fail (a full disk): that ends no thread, it is
// logged, and the process still leaves.
struct Raised {
    char const* name;
    std::function<void()> raise;
    char const* logged;
    friend void PrintTo(Raised const& raised, std::ostream* os) { *os << raised.name; }
};

// Thrown by code that throws what it likes.
struct NotStandard {};

class ExitWatchLeaving : public testing::TestWithParam<Raised> {};

TEST_P(ExitWatchLeaving, WritesThatRaiseAsItLeavesAreLoggedAndTheProcessStillLeaves)
{
    kivo::test::LogCapture const log;
    std::promise<void> left;
    auto handler = std::make_unique<utility::UnixSignalHandler>();
    frame::ExitWatch const watch(*handler, {
                                               .changes_noted = [] { return false; },
                                               .finish_queued_writes = GetParam().raise,
                                               .leave = [&left] { left.set_value(); },
                                           });

    std::raise(SIGTERM);

    ASSERT_EQ(left.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The watch's thread ends with the handler, before the watch goes.
    handler.reset();
    EXPECT_TRUE(log.contains(std::string("What waited to be stored could not all be stored before Kivo left: ")
                             + GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    Raising, ExitWatchLeaving,
    testing::Values(Raised{"standard", [] { throw std::runtime_error("the disk is full"); }, "the disk is full"},
                    Raised{"outside_the_standard_family", [] { throw NotStandard{}; },
                           "an exception outside the standard family"}),
    [](auto const& info) { return std::string(info.param.name); });

} // namespace

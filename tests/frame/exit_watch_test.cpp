#include "frame/exit_watch.h"

#include "log_capture.h"
#include "utility/unix_signal_handler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <memory>
#include <stdexcept>

namespace {

// The writes the watch has finished as it leaves may fail (a full disk): that ends no thread, it is
// logged, and the process still leaves.
TEST(ExitWatch, WritesThatRaiseAsItLeavesAreLoggedAndTheProcessStillLeaves)
{
    kivo::test::LogCapture const log;
    std::promise<void> left;
    auto handler = std::make_unique<utility::UnixSignalHandler>();
    frame::ExitWatch const watch(*handler, {
                                               .changes_noted = [] { return false; },
                                               .finish_queued_writes = [] { throw std::runtime_error("the disk is full"); },
                                               .leave = [&left] { left.set_value(); },
                                           });

    std::raise(SIGTERM);

    ASSERT_EQ(left.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The watch's thread ends with the handler, before the watch goes.
    handler.reset();
    EXPECT_TRUE(log.contains("What waited to be stored could not all be stored before Kivo left: the disk is full"));
}

} // namespace

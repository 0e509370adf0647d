#include "utility/unix_signal_handler.h"
#include "wait_for.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

volatile std::sig_atomic_t sigterms_seen_by_previous = 0;

void count_sigterm(int /*signal_number*/)
{
    sigterms_seen_by_previous = sigterms_seen_by_previous + 1;
}

TEST(UnixSignalHandler, EverySigtermBecomesOneEmission)
{
    utility::UnixSignalHandler handler;
    QSignalSpy requested(&handler, &utility::UnixSignalHandler::terminate_requested);
    for (int i = 0; i < 3; ++i)
        std::raise(SIGTERM);
    EXPECT_TRUE(kivo::test::wait_for([&] { return requested.count() >= 3; }, 5000));
    // The handler wrote its bytes while raise() ran: one more pass of the event loop would show a
    // fourth emission.
    QCoreApplication::processEvents();
    EXPECT_EQ(requested.count(), 3);
}

// The answer elsewhere comes on a thread of its own while the owning thread does not return to its
// event loop, once per SIGTERM, and its thread ends with the handler.
TEST(UnixSignalHandler, TheAnswerElsewhereComesWhileTheOwnerIsKeptFromItsLoop)
{
    std::atomic<int> answers = 0;
    std::atomic<bool> elsewhere = false;
    {
        utility::UnixSignalHandler handler;
        auto const owner = std::this_thread::get_id();
        handler.answer_elsewhere([&] {
            elsewhere = std::this_thread::get_id() != owner;
            ++answers;
        });
        std::raise(SIGTERM);
        std::raise(SIGTERM);
        auto const start = std::chrono::steady_clock::now();
        while (answers < 2 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(elsewhere);
}

TEST(UnixSignalHandler, DestructionRestoresThePreviousAction)
{
    sigterms_seen_by_previous = 0;
    struct sigaction counting {};
    counting.sa_handler = &count_sigterm;
    sigemptyset(&counting.sa_mask);
    struct sigaction original {};
    ASSERT_EQ(::sigaction(SIGTERM, &counting, &original), 0);

    {
        utility::UnixSignalHandler handler;
        struct sigaction installed {};
        ::sigaction(SIGTERM, nullptr, &installed);
        EXPECT_EQ(installed.sa_handler, &utility::UnixSignalHandler::handle_sigterm);
        EXPECT_EQ(installed.sa_flags & SA_RESTART, SA_RESTART);
    }

    struct sigaction restored {};
    ::sigaction(SIGTERM, nullptr, &restored);
    EXPECT_EQ(restored.sa_handler, &count_sigterm);
    std::raise(SIGTERM);
    EXPECT_EQ(sigterms_seen_by_previous, 1);
    ::sigaction(SIGTERM, &original, nullptr);
}

} // namespace

/*
 * Checks that QueueWorker runs its jobs in order on one thread of its own, finishes the queue on
 * destruction and survives a job that throws. Each test puts the worker in an inner block and
 * reads the results after it, because the destructor runs what is queued and joins the thread.
 * That join is also what lets jobs write to plain variables without a lock.
 */
#include "foundation/util/queue_worker.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using osr::foundation::util::QueueWorker;

TEST(QueueWorker, RunsJobsOneAtATimeInCallOrderOnItsOwnThread)
{
    constexpr int producers = 4;
    constexpr int jobs_each = 250;
    // Touched only by the worker's single thread; read after the destructor has joined it.
    std::vector<std::pair<int, int>> ran;
    std::set<std::thread::id> runners;
    {
        // Declared before the producers, so it is destroyed after them: the jthreads join first,
        // and no producer can enqueue on a dead worker.
        QueueWorker worker;
        std::vector<std::jthread> threads;
        for (int producer = 0; producer < producers; ++producer)
            threads.emplace_back([&, producer] {
                for (int job = 0; job < jobs_each; ++job)
                    worker.enqueue([&, producer, job] {
                        ran.emplace_back(producer, job);
                        runners.insert(std::this_thread::get_id());
                    });
            });
    }

    ASSERT_EQ(ran.size(), std::size_t{producers * jobs_each});
    std::vector<int> next(producers, 0);
    // The producers interleave in any way, so only the order within each one is fixed:
    // next[producer] holds the job number due from it.
    for (auto const& [producer, job] : ran)
        ASSERT_EQ(job, next[producer]++) << "producer " << producer;
    ASSERT_EQ(runners.size(), 1u);
    EXPECT_NE(*runners.begin(), std::this_thread::get_id());
}

TEST(QueueWorker, DestructionRunsEveryQueuedJobBeforeReturning)
{
    // Both atomics stand outside the block, so they outlive the jobs that refer to them.
    std::atomic<bool> destroying = false;
    std::atomic<int> ran = 0;
    {
        QueueWorker worker;
        // The queue stays full until the destructor is called.
        worker.enqueue([&destroying] { destroying.wait(false); });
        for (int job = 0; job < 100; ++job)
            worker.enqueue([&ran] {
                std::this_thread::yield();
                ++ran;
            });
        // The store comes before the notification, since wait(false) returns only once the value
        // has changed. If the first job starts later than this, it does not block at all.
        destroying = true;
        destroying.notify_one();
    }
    EXPECT_EQ(ran, 100);
}

TEST(QueueWorker, AThrowingJobIsLoggedAndTheNextOneRuns)
{
    struct Case {
        std::function<void()> job;
        std::string logged;
    };
    // The second job throws an int, which has no what() to log, hence the fixed text.
    std::vector<Case> const cases{
        {[] { throw std::runtime_error("disk full"); }, "Queued job failed: disk full"},
        {[] { throw 42; }, "Queued job failed with an unknown exception"},
    };
    for (auto const& [job, logged] : cases) {
        // A fresh capture for each case keeps the lines of one from satisfying the other.
        kivo::test::LogCapture capture;
        bool next_ran = false;
        {
            QueueWorker worker;
            worker.enqueue(job);
            worker.enqueue([&next_ran] { next_ran = true; });
        }
        EXPECT_TRUE(next_ran) << logged;
        auto const lines = capture.lines();
        EXPECT_TRUE(std::ranges::any_of(lines, [&](auto const& line) {
            return line.text == logged && line.level == spdlog::level::err;
        })) << logged;
    }
}

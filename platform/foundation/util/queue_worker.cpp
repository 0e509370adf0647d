/*
 * Runs queued jobs on one thread fed by a deque under a mutex. enqueue adds a job and wakes the
 * thread, which takes jobs from the front and runs them with the lock released. The destructor
 * sets `stopping`, wakes the thread and joins it, so the shared state outlives the loop.
 */
#include "foundation/util/queue_worker.h"

#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace osr::foundation::util {

namespace detail {

struct QueueWorkerPrivate {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    // Started last, so the members above exist before the thread looks at them.
    std::thread thread;

    void run();
};

namespace {

// An exception leaving the thread's function would end the process, so what a job throws is caught
// here.
void run_guarded(std::function<void()> const& job)
{
    try {
        job();
    } catch (std::exception const& error) {
        logging::detail::logger(log_c_foundation())->error("Queued job failed: {}", error.what());
    } catch (...) {
        logging::detail::logger(log_c_foundation())->error("Queued job failed with an unknown exception");
    }
}

} // namespace

void QueueWorkerPrivate::run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Stopping still drains: the loop ends only once the queue is empty.
            if (jobs.empty())
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Outside the lock, so a job may itself call enqueue without a deadlock, and other threads
        // can queue while it runs.
        run_guarded(job);
    }
}

} // namespace detail

QueueWorker::QueueWorker()
    : d_(std::make_unique<detail::QueueWorkerPrivate>())
{
    d_->thread = std::thread([d = d_.get()] { d->run(); });
}

QueueWorker::~QueueWorker()
{
    {
        std::lock_guard lock(d_->mutex);
        d_->stopping = true;
    }
    d_->wake.notify_one();
    d_->thread.join();
}

void QueueWorker::enqueue(std::function<void()> job)
{
    {
        std::lock_guard lock(d_->mutex);
        d_->jobs.push_back(std::move(job));
    }
    d_->wake.notify_one();
}

} // namespace osr::foundation::util

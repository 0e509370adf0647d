#pragma once

#include <functional>
#include <memory>

namespace osr::foundation::util {

namespace detail {
struct QueueWorkerPrivate;
}

// Runs jobs one at a time, in the order they were queued, on a thread of its own. Destroying the
// worker runs every job still queued and returns only when none runs any more, so no write queued
// before shut-down is lost. A job that throws is logged and the worker goes on with the next one.
class QueueWorker {
public:
    QueueWorker();
    ~QueueWorker();
    QueueWorker(QueueWorker const&) = delete;
    QueueWorker& operator=(QueueWorker const&) = delete;

    // Safe from any thread, also from a job of this worker.
    void enqueue(std::function<void()> job);

private:
    std::unique_ptr<detail::QueueWorkerPrivate> d_;
};

} // namespace osr::foundation::util

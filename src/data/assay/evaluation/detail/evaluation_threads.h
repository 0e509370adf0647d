#pragma once

// The coordinator's worker threads, kept between evaluations: starting a thread for every
// evaluation cost more than a small plate's whole graph, and a new thread waits longer for a core
// than one that wakes from its event loop. A thread serves one evaluation at a time; as many run
// as evaluations run at once, and they end with the coordinator.

#include <functional>
#include <vector>

class QObject;
class QThread;

namespace data::assay::evaluation::detail {

class EvaluationThreads {
public:
    EvaluationThreads() = default;
    ~EvaluationThreads();
    EvaluationThreads(EvaluationThreads const&) = delete;
    EvaluationThreads& operator=(EvaluationThreads const&) = delete;

    // An idle thread, started when none is idle. Only the coordinator's thread calls these.
    [[nodiscard]] QThread* acquire();
    // Runs `work` on `thread`, which acquire() gave and nothing else runs on.
    void run(QThread* thread, std::function<void()> work);
    // `thread` serves the next acquire() once the work it runs has returned.
    void release(QThread* thread);
    // Waits for the running work and ends every thread.
    void stop();

private:
    struct Worker {
        QThread* thread;
        // Lives on `thread`: the work is queued to it.
        QObject* context;
        bool busy;
    };
    std::vector<Worker> workers_;
};

} // namespace data::assay::evaluation::detail

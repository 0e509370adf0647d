/*
 * Keeps a pool of threads, each with a QObject living on it that takes queued work. A thread is
 * marked busy by acquire(), gets its work through run() and is idle again after release().
 */
#include "data/assay/evaluation/detail/evaluation_threads.h"

#include <QObject>
#include <QThread>

#include <algorithm>

namespace data::assay::evaluation::detail {

EvaluationThreads::~EvaluationThreads()
{
    stop();
}

QThread* EvaluationThreads::acquire()
{
    auto const idle = std::ranges::find_if(workers_, [](Worker const& worker) { return !worker.busy; });
    if (idle != workers_.end()) {
        idle->busy = true;
        return idle->thread;
    }
    auto* const thread = new QThread;
    thread->setObjectName(QStringLiteral("evaluation"));
    auto* const context = new QObject;
    // A queued call runs on the thread its receiver lives on, so this move is what takes the work
    // off the caller's thread.
    context->moveToThread(thread);
    // The context goes with its thread's last turn, wherever stop() is called from.
    QObject::connect(thread, &QThread::finished, context, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    workers_.push_back({thread, context, true});
    return thread;
}

void EvaluationThreads::run(QThread* thread, std::function<void()> work)
{
    auto const found = std::ranges::find(workers_, thread, &Worker::thread);
    // Work for a thread outside the pool is dropped without a sign to the caller.
    if (found == workers_.end())
        return;
    QMetaObject::invokeMethod(found->context, std::move(work), Qt::QueuedConnection);
}

void EvaluationThreads::release(QThread* thread)
{
    auto const found = std::ranges::find(workers_, thread, &Worker::thread);
    if (found != workers_.end())
        found->busy = false;
}

void EvaluationThreads::stop()
{
    // All threads are told to quit before the first wait, so they wind down side by side.
    for (auto const& worker : workers_)
        worker.thread->quit();
    for (auto const& worker : workers_) {
        worker.thread->wait();
        delete worker.thread;
    }
    workers_.clear();
}

} // namespace data::assay::evaluation::detail

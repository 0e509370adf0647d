#include "data/assay/evaluation/assay_evaluation_coordinator.h"

#include "data/assay/base_assay.h"
#include "data/assay/evaluation/base_evaluation_graph.h"
#include "data/assay/assay_log.h"
#include "data/assay/evaluation/detail/evaluation_threads.h"

#include <boost/functional/hash.hpp>
#include <boost/uuid/uuid.hpp>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <unordered_map>
#include <vector>

namespace data::assay::evaluation {

namespace detail {

// The evaluations of one assay id: the worker that runs and the requests that came meanwhile.
struct EvaluationSession {
    // The latest object that asked: a document object replaced while a worker ran is the one
    // evaluated next and the one the outputs go to.
    std::weak_ptr<BaseAssay> assay;
    // The object the running worker's clone was taken from.
    std::weak_ptr<BaseAssay> evaluated;
    // Every object whose running flag this session set, to be cleared when it ends.
    std::vector<std::weak_ptr<BaseAssay>> flagged;
    bool rerun_requested = false;
    bool worker_running = false;
};

class AssayEvaluationCoordinatorPrivate {
public:
    AssayEvaluationCoordinatorPrivate(AssayEvaluationCoordinator* owner, AssayEvaluationCoordinator::GraphFactory factory)
        : owner(owner), factory(std::move(factory))
    {
        sessions.max_load_factor(1.0F);
    }

    void request_on(EvaluationSession& session, std::shared_ptr<BaseAssay> const& assay);
    void start_worker(boost::uuids::uuid const& id);
    void on_worker_finished(boost::uuids::uuid const& id, std::shared_ptr<BaseAssay> const& result, QThread* worker);
    void shutdown();

    AssayEvaluationCoordinator* owner;
    AssayEvaluationCoordinator::GraphFactory factory;
    std::unordered_map<boost::uuids::uuid, EvaluationSession, boost::hash<boost::uuids::uuid>> sessions;
    EvaluationThreads threads;
    std::atomic<bool> shutting_down{false};

private:
    // On the worker thread: builds and settles the graph over the clone; the settled graph, or
    // null when it could not be built or settled.
    std::shared_ptr<BaseEvaluationGraph> evaluate(std::shared_ptr<BaseAssay> const& clone) const;
    void run_worker(boost::uuids::uuid id, std::shared_ptr<BaseAssay> clone, QThread* origin);
    void end_session(boost::uuids::uuid const& id);
};

void AssayEvaluationCoordinatorPrivate::request_on(EvaluationSession& session, std::shared_ptr<BaseAssay> const& assay)
{
    session.assay = assay;
    auto const flagged = std::ranges::any_of(session.flagged, [&assay](auto const& weak) { return weak.lock() == assay; });
    if (!flagged)
        session.flagged.push_back(assay);
    assay->set_evaluation_running(true);
    if (session.worker_running) {
        session.rerun_requested = true;
        return;
    }
    start_worker(assay->id());
}

void AssayEvaluationCoordinatorPrivate::start_worker(boost::uuids::uuid const& id)
{
    auto const found = sessions.find(id);
    if (found == sessions.end())
        return;
    auto& session = found->second;
    auto const assay = session.assay.lock();
    if (!assay) {
        end_session(id);
        return;
    }
    auto const clone = assay->clone_for_evaluation();
    if (!clone) {
        app_log()->error("Failed to clone assay for evaluation");
        end_session(id);
        return;
    }
    clone->blockSignals(true);
    session.worker_running = true;
    session.rerun_requested = false;
    session.evaluated = assay;
    assay->set_evaluation_running(true);

    auto* const origin = QThread::currentThread();
    auto* const thread = threads.acquire();
    clone->move_to_thread(thread);
    // The clone goes on to the coordinator's thread, so that the worker's queue keeps none of it.
    threads.run(thread, [this, id, clone, origin]() mutable { run_worker(id, std::move(clone), origin); });
}

std::shared_ptr<BaseEvaluationGraph> AssayEvaluationCoordinatorPrivate::evaluate(std::shared_ptr<BaseAssay> const& clone) const
{
    try {
        // The clone keeps only what this evaluation produces, so that a table an earlier
        // evaluation made and this one no longer makes is emptied when the outputs are applied.
        clone->drop_evaluation_outputs();
        auto graph = factory(clone);
        if (!graph) {
            app_log()->error("Failed to build evaluation graph for async settle");
            return nullptr;
        }
        graph->update();
        return graph;
    } catch (std::exception const& error) {
        app_log()->error("Async assay evaluation failed: {}", error.what());
    } catch (...) {
        // A worker thread must not end in std::terminate, whatever a graph throws.
        app_log()->error("Async assay evaluation failed: {}", "an exception of unknown type");
    }
    return nullptr;
}

void AssayEvaluationCoordinatorPrivate::run_worker(boost::uuids::uuid id, std::shared_ptr<BaseAssay> clone, QThread* origin)
{
    auto const shutting = shutting_down.load(std::memory_order_acquire);
    auto graph = shutting ? nullptr : evaluate(clone);
    auto const evaluated = shutting || graph != nullptr;
    clone->move_to_thread(origin);
    QMetaObject::invokeMethod(
        owner,
        [this, id, clone = std::move(clone), evaluated, worker = QThread::currentThread()] {
            if (shutting_down.load(std::memory_order_acquire))
                return;
            on_worker_finished(id, evaluated ? clone : nullptr, worker);
        },
        Qt::QueuedConnection);
    // The settled graph goes while the outputs are applied: its nodes only free what they hold.
    graph.reset();
}

void AssayEvaluationCoordinatorPrivate::on_worker_finished(boost::uuids::uuid const& id,
                                                           std::shared_ptr<BaseAssay> const& result, QThread* worker)
{
    if (shutting_down.load(std::memory_order_acquire))
        return;
    threads.release(worker);
    auto found = sessions.find(id);
    if (found == sessions.end())
        return;
    // The worker flag stays set while the signal is out, so that a request from one of its slots
    // asks for a rerun instead of starting a second worker.
    if (auto const assay = found->second.evaluated.lock(); assay && result) {
        assay->apply_evaluation_outputs(*result);
        Q_EMIT owner->evaluation_finished(assay.get());
    }
    // A slot of the signal may have asked again.
    found = sessions.find(id);
    if (found == sessions.end())
        return;
    found->second.worker_running = false;
    if (found->second.rerun_requested && !found->second.assay.expired()) {
        start_worker(id);
        return;
    }
    end_session(id);
}

void AssayEvaluationCoordinatorPrivate::end_session(boost::uuids::uuid const& id)
{
    auto const found = sessions.find(id);
    if (found == sessions.end())
        return;
    auto const flagged = std::move(found->second.flagged);
    sessions.erase(found);
    for (auto const& weak : flagged)
        if (auto const assay = weak.lock())
            assay->set_evaluation_running(false);
}

void AssayEvaluationCoordinatorPrivate::shutdown()
{
    shutting_down.store(true);
    threads.stop();
}

} // namespace detail

AssayEvaluationCoordinator::AssayEvaluationCoordinator(GraphFactory factory, QObject* parent)
    : QObject(parent), d(std::make_unique<detail::AssayEvaluationCoordinatorPrivate>(this, std::move(factory)))
{
}

AssayEvaluationCoordinator::~AssayEvaluationCoordinator()
{
    d->shutdown();
}

void AssayEvaluationCoordinator::request(std::shared_ptr<BaseAssay> assay)
{
    if (!assay)
        return;
    auto const id = assay->id();
    auto& session = d->sessions[id];
    d->request_on(session, assay);
}

} // namespace data::assay::evaluation

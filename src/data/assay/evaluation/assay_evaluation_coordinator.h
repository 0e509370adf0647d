#pragma once

// Runs the evaluations of assays off the GUI thread. Each evaluation builds the assay's evaluation
// graph over a clone of the assay on a worker thread and settles it; the clone's outputs are then
// applied to the assay on the GUI thread. At most one evaluation per assay runs: requests that
// arrive meanwhile fold into one rerun after it, on a clone taken when the running one ended.
//
// One coordinator exists, made at start-up on the GUI thread; the readout and the result views
// request evaluations through it. Destroying it waits for the running workers and applies nothing
// more.

#include <QObject>

#include <functional>
#include <memory>

namespace data::assay {
class BaseAssay;
}

namespace data::assay::evaluation {
class BaseEvaluationGraph;

namespace detail {
class AssayEvaluationCoordinatorPrivate;
}

class AssayEvaluationCoordinator : public QObject {
    Q_OBJECT

public:
    // Builds the graph of an assay; empty when the assay cannot be evaluated. Start-up hands in
    // make_evaluation_graph, which knows every device model's graph.
    using GraphFactory = std::function<std::shared_ptr<BaseEvaluationGraph>(std::shared_ptr<BaseAssay>)>;

    explicit AssayEvaluationCoordinator(GraphFactory factory, QObject* parent = nullptr);
    ~AssayEvaluationCoordinator() override;
    AssayEvaluationCoordinator(AssayEvaluationCoordinator const&) = delete;
    AssayEvaluationCoordinator& operator=(AssayEvaluationCoordinator const&) = delete;

    // Asks for an evaluation of `assay` and returns at once; a null assay does nothing. The assay
    // shows evaluation_running() until the last evaluation its request caused has ended.
    void request(std::shared_ptr<BaseAssay> assay);

Q_SIGNALS:
    // On the GUI thread, after a successful evaluation's outputs were applied to `assay`.
    void evaluation_finished(data::assay::BaseAssay* assay);

private:
    std::unique_ptr<detail::AssayEvaluationCoordinatorPrivate> d;
};

} // namespace data::assay::evaluation

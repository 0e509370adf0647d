/*
 * Holds an assay together with the flow graph and the nodes that evaluate it. Nodes are added and
 * joined through their input ports first, and update() then settles the whole graph in one call.
 * The helpers here supply common steps: reducing replicates, turning the reduced list back into
 * labelled measurements, and mapping label names to values for formulas. The graph, the nodes and
 * the assay share one private part, whose teardown order matters because nodes detach themselves
 * from the graph.
 */
#include "data/assay/evaluation/base_evaluation_graph.h"

#include "data/assay/base_assay.h"
#include "data/assay/assay_log.h"
#include "data/assay/evaluation/replicate_reduction.h"
#include "foundation/flow/graph.h"
#include "foundation/flow/node_base.h"
#include "foundation/flow/transform.h"

#include <QElapsedTimer>

namespace data::assay::evaluation {

namespace detail {

class BaseEvaluationGraphPrivate {
public:
    explicit BaseEvaluationGraphPrivate(std::shared_ptr<BaseAssay> assay) : assay(std::move(assay)) {}

    ~BaseEvaluationGraphPrivate()
    {
        // Gives up just this reference; node functions that captured the assay keep it alive until
        // their nodes are gone.
        assay.reset();
        // Each node detaches itself from the graph, so the last made goes first.
        while (!nodes.empty())
            nodes.pop_back();
    }

    BaseEvaluationGraphPrivate(BaseEvaluationGraphPrivate const&) = delete;
    BaseEvaluationGraphPrivate& operator=(BaseEvaluationGraphPrivate const&) = delete;

    // Declared before the nodes so that it is destroyed after them, as a node still needs the
    // graph to detach itself.
    osr::foundation::flow::Graph graph;
    std::vector<std::unique_ptr<osr::foundation::flow::NodeBase>> nodes;
    std::shared_ptr<BaseAssay> assay;
};

} // namespace detail

BaseEvaluationGraph::BaseEvaluationGraph(std::shared_ptr<BaseAssay> assay)
    : d(std::make_unique<detail::BaseEvaluationGraphPrivate>(std::move(assay)))
{
}

BaseEvaluationGraph::~BaseEvaluationGraph() = default;
BaseEvaluationGraph::BaseEvaluationGraph(BaseEvaluationGraph&& other) noexcept = default;
BaseEvaluationGraph& BaseEvaluationGraph::operator=(BaseEvaluationGraph&& other) noexcept = default;

void BaseEvaluationGraph::update()
{
    auto const log = app_log();
    // Dereferences the assay, so a graph made with a null one must not be updated, although
    // add_assay_validation_to_graph() accepts it and adds nothing.
    log->info("Running evaluation graph for assay {}", *d->assay);
    QElapsedTimer timer;
    timer.start();
    d->graph.settle();
    // The timer counts whole milliseconds, so 1500 becomes 1.5 seconds.
    auto const seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    log->info("Evaluation graph for assay {} settled in {:02}s.", *d->assay, seconds);
}

bool BaseEvaluationGraph::validation_use_single_blank_for_kinetic() const
{
    // By default a kinetic assay has its blank subtracted position by position, like any other.
    return false;
}

FormulaEnvironment BaseEvaluationGraph::make_base_environment(LabelledList const& entries)
{
    FormulaEnvironment environment;
    for (auto const& entry : entries) {
        auto const& name = std::visit([](auto const& label) -> std::string const& { return label.short_name; }, entry.label);
        // An unnamed label gets no entry, and of several entries with the same short name the
        // first one supplies the values; later ones are neither merged nor allowed to replace it.
        if (name.empty() || environment.contains(name))
            continue;
        std::vector<double> values;
        values.reserve(entry.measurements.size());
        for (auto const& measurement : entry.measurements)
            values.push_back(measurement.value);
        environment.emplace(name, std::move(values));
    }
    return environment;
}

osr::foundation::flow::Graph& BaseEvaluationGraph::evaluation_graph()
{
    return d->graph;
}

std::vector<std::unique_ptr<osr::foundation::flow::NodeBase>>& BaseEvaluationGraph::evaluation_nodes()
{
    return d->nodes;
}

std::shared_ptr<BaseAssay> const& BaseEvaluationGraph::assay() const
{
    return d->assay;
}

osr::foundation::flow::Transform<ReducedList, LabelledList>& BaseEvaluationGraph::add_reduce_duplicates_node(
    osr::foundation::flow::OutputPort<LabelledList> const& input, std::string_view name)
{
    // The input is connected here, so the caller has only the output left to wire. The returned
    // reference is to a node the graph owns.
    auto& node = add_node<osr::foundation::flow::Transform<ReducedList, LabelledList>>(name, reduce_replicates);
    node.input<0>().do_set_source(input);
    return node;
}

osr::foundation::flow::Transform<LabelledList, ReducedList>& BaseEvaluationGraph::add_reduced_to_label_node(
    osr::foundation::flow::OutputPort<ReducedList> const& input, std::string_view name)
{
    auto& node = add_node<osr::foundation::flow::Transform<LabelledList, ReducedList>>(name, to_labelled_measurements);
    node.input<0>().do_set_source(input);
    return node;
}

} // namespace data::assay::evaluation

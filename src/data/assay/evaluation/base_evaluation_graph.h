#pragma once

// The common base of the evaluation graphs: one graph is built for one assay (the evaluation
// coordinator's clone of it), settled once by update(), and writes its outputs into that assay
// through the assay's setters. The base owns the flow graph and every node; a derived graph builds
// all its nodes in its constructor and ends it with add_assay_validation_to_graph().
//
// A graph belongs to one thread: the coordinator's worker builds, settles and drops it.

#include "data/assay/measurements.h"
#include "foundation/math/formula_environment.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace osr::foundation::flow {
class Graph;
class NodeBase;
template<typename T>
class OutputPort;
template<typename T>
class Source;
template<typename Out, typename... In>
class Transform;
} // namespace osr::foundation::flow

namespace data::assay {
class BaseAssay;
}

namespace data::assay::evaluation {
struct ReducedLabelledMeasurements;

namespace detail {
class BaseEvaluationGraphPrivate;
}

using FormulaEnvironment = osr::foundation::math::FormulaEnvironment;
using ReducedList = std::vector<ReducedLabelledMeasurements>;

class BaseEvaluationGraph {
public:
    explicit BaseEvaluationGraph(std::shared_ptr<BaseAssay> assay);
    virtual ~BaseEvaluationGraph();
    BaseEvaluationGraph(BaseEvaluationGraph&& other) noexcept;
    BaseEvaluationGraph& operator=(BaseEvaluationGraph&& other) noexcept;
    BaseEvaluationGraph(BaseEvaluationGraph const&) = delete;
    BaseEvaluationGraph& operator=(BaseEvaluationGraph const&) = delete;

    // Settles the graph: every node computes and the sinks write into the assay. Whatever a node
    // throws leaves update(); the assay then holds what the sinks wrote before.
    virtual void update();
    // Whether the validation of a kinetic assay subtracts one blank value from every time point
    // instead of the blank of each time point.
    [[nodiscard]] virtual bool validation_use_single_blank_for_kinetic() const;

    // Each label's short name with the vector of its readings; the first entry of a name wins and
    // an entry without a short name adds nothing.
    [[nodiscard]] static FormulaEnvironment make_base_environment(LabelledList const& entries);

    [[nodiscard]] osr::foundation::flow::Graph& evaluation_graph();
    // The graph's nodes in creation order; the list owns them.
    [[nodiscard]] std::vector<std::unique_ptr<osr::foundation::flow::NodeBase>>& evaluation_nodes();
    [[nodiscard]] std::shared_ptr<BaseAssay> const& assay() const;

    // Makes a node in the flow graph, hands it to the node list and returns it.
    template<class Node, class... Args>
    Node& add_node(Args&&... args)
    {
        auto node = std::make_unique<Node>(evaluation_graph(), std::forward<Args>(args)...);
        auto& result = *node;
        evaluation_nodes().push_back(std::move(node));
        return result;
    }

    // The replicate reduction (replicate_reduction.h) as a node reading `input`.
    osr::foundation::flow::Transform<ReducedList, LabelledList>& add_reduce_duplicates_node(
        osr::foundation::flow::OutputPort<LabelledList> const& input, std::string_view name);
    // Reduced groups back to labelled entries, as a node reading `input`.
    osr::foundation::flow::Transform<LabelledList, ReducedList>& add_reduced_to_label_node(
        osr::foundation::flow::OutputPort<ReducedList> const& input, std::string_view name);
    // The validation of the protocol's criteria over the replicate means of `measurements`; adds
    // nothing when the protocol has no criterion.
    void add_assay_validation_to_graph(osr::foundation::flow::Source<LabelledList>& measurements);

private:
    std::unique_ptr<detail::BaseEvaluationGraphPrivate> d;
};

} // namespace data::assay::evaluation

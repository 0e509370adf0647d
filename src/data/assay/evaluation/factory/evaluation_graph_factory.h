#pragma once

// The evaluation graph of an assay, chosen by its device model: fully built, nothing computed yet.

#include <memory>

namespace data::assay {
class BaseAssay;
}

namespace data::assay::evaluation {
class BaseEvaluationGraph;
}

namespace data::assay::evaluation::factory {

// Empty for an empty assay and for an assay no graph evaluates; throws what building the graph
// throws (a missing or foreign protocol, for one).
std::shared_ptr<BaseEvaluationGraph> make_evaluation_graph(std::shared_ptr<BaseAssay> assay);

} // namespace data::assay::evaluation::factory

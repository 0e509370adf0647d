#pragma once

// The evaluation graph of a 96-well assay, built whole in its constructor from the assay and its
// protocol as they are then. A protocol with a regression gets blank subtraction, B0 percentages,
// replicate groups with their variation, the standard curve (fitted or predefined), concentrations
// and back-fitted points; any other protocol gets blank subtraction, replicate groups and the
// endpoint or kinetic result tables. Both end with the per-well tables and the validation.

#include "data/assay/evaluation/base_evaluation_graph.h"

#include <memory>

namespace data::assay {
class PlateAssay;
}

namespace data::assay::evaluation {

namespace detail {
class PlateEvaluationGraphPrivate;
}

class PlateEvaluationGraph : public BaseEvaluationGraph {
public:
    // Throws what the assay's plate_protocol() throws.
    explicit PlateEvaluationGraph(std::shared_ptr<PlateAssay> assay);
    ~PlateEvaluationGraph() override;
    PlateEvaluationGraph(PlateEvaluationGraph const&) = delete;
    PlateEvaluationGraph& operator=(PlateEvaluationGraph const&) = delete;
    PlateEvaluationGraph(PlateEvaluationGraph&&) = delete;
    PlateEvaluationGraph& operator=(PlateEvaluationGraph&&) = delete;

private:
    std::unique_ptr<detail::PlateEvaluationGraphPrivate> d;
};

} // namespace data::assay::evaluation

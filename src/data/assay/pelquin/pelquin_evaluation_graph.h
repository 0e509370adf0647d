#pragma once

// The evaluation graph of a single-cuvette assay, built whole in its constructor from the protocol
// as it is then: the "Measurements" source, one evaluation the protocol chooses (kinetic, direct
// formula, regression with back-fitting, or plain result tables) and the validation.

#include "data/assay/evaluation/base_evaluation_graph.h"

#include <memory>

namespace data::assay::pelquin {

class PelquinEvaluable;

namespace detail {
class PelquinEvaluationGraphPrivate;
}

class PelquinEvaluationGraph : public evaluation::BaseEvaluationGraph {
public:
    // `assay` and `evaluable` are the same object: the assay base and its single-cuvette side.
    // Throws what the assay's protocol() throws.
    PelquinEvaluationGraph(std::shared_ptr<BaseAssay> assay, std::shared_ptr<PelquinEvaluable> evaluable);
    ~PelquinEvaluationGraph() override;
    PelquinEvaluationGraph(PelquinEvaluationGraph const&) = delete;
    PelquinEvaluationGraph& operator=(PelquinEvaluationGraph const&) = delete;
    PelquinEvaluationGraph(PelquinEvaluationGraph&&) = delete;
    PelquinEvaluationGraph& operator=(PelquinEvaluationGraph&&) = delete;

    // A kinetic cuvette assay is corrected by the blank's first reading throughout, as its own
    // kinetic chain is.
    [[nodiscard]] bool validation_use_single_blank_for_kinetic() const override;

private:
    std::unique_ptr<detail::PelquinEvaluationGraphPrivate> d;
};

} // namespace data::assay::pelquin

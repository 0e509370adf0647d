#include "data/assay/evaluation/factory/evaluation_graph_factory.h"

#include "data/assay/base_assay.h"
#include "data/assay/pelquin/pelquin_evaluable.h"
#include "data/assay/pelquin/pelquin_evaluation_graph.h"
#include "data/assay/plate_assay.h"
#include "data/assay/evaluation/plate_evaluation_graph.h"

namespace data::assay::evaluation::factory {

std::shared_ptr<BaseEvaluationGraph> make_evaluation_graph(std::shared_ptr<BaseAssay> assay)
{
    if (!assay)
        return nullptr;
    if (auto* const plate = dynamic_cast<PlateAssay*>(assay.get()))
        return std::make_shared<PlateEvaluationGraph>(std::shared_ptr<PlateAssay>(std::move(assay), plate));
    if (auto* const evaluable = dynamic_cast<pelquin::PelquinEvaluable*>(assay.get())) {
        std::shared_ptr<pelquin::PelquinEvaluable> side(assay, evaluable);
        return std::make_shared<pelquin::PelquinEvaluationGraph>(std::move(assay), std::move(side));
    }
    return nullptr;
}

} // namespace data::assay::evaluation::factory

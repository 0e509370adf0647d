/*
 * Picks the graph by the assay's dynamic type first and by its protocol's kind second, where a
 * kind may bring its own maker.
 */
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"

#include "data/assay/assay_kinds.h"
#include "data/assay/base_assay.h"
#include "data/assay/plate_assay.h"
#include "data/assay/evaluation/plate_evaluation_graph.h"

namespace data::assay::evaluation::factory {

std::shared_ptr<BaseEvaluationGraph> make_evaluation_graph(std::shared_ptr<BaseAssay> assay)
{
    if (!assay)
        return nullptr;
    // The new pointer shares ownership with `assay` but points to the plate, so no second owner
    // arises.
    if (auto* const plate = dynamic_cast<PlateAssay*>(assay.get()))
        return std::make_shared<PlateEvaluationGraph>(std::shared_ptr<PlateAssay>(std::move(assay), plate));
    auto const* kind = assay_kind(assay->protocol_ptr());
    auto const* own = kind == nullptr ? nullptr : kind->capabilities.find<OwnEvaluationGraph>();
    return own != nullptr ? own->make(assay) : nullptr;
}

} // namespace data::assay::evaluation::factory

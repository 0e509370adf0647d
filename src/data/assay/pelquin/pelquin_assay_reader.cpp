/*
 * Registers how Pelquin assays are made, removed and evaluated, as one AssayReader record in the
 * assay registry. The protocol reader goes in first, then the record, which joins the protocol's
 * type id to the assay's meta object. Evaluation passes through make_graph, which gives null for
 * an assay without the PelquinEvaluable interface.
 */
#include "data/assay/pelquin/pelquin_assay_reader.h"

#include "data/assay/assay_reader_lists.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/assay/pelquin/pelquin_evaluable.h"
#include "data/assay/pelquin/pelquin_evaluation_graph.h"
#include "data/protocol/pelquin/default_modules.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_reader.h"

namespace data::assay::pelquin {

namespace {

// Any assay with the single-cuvette evaluation side.
std::shared_ptr<evaluation::BaseEvaluationGraph> make_graph(std::shared_ptr<BaseAssay> const& assay)
{
    auto* const evaluable = dynamic_cast<PelquinEvaluable*>(assay.get());
    if (evaluable == nullptr)
        return nullptr;
    // Shares ownership with assay but points at its evaluable part; a separate owner would delete
    // the object twice.
    std::shared_ptr<PelquinEvaluable> side(assay, evaluable);
    return std::make_shared<PelquinEvaluationGraph>(assay, std::move(side));
}

} // namespace

void register_assay_reader()
{
    protocol::pelquin::register_protocol_reader();
    data::assay::register_assay_reader(AssayReader{
        .type_id = protocol::pelquin::pelquin_type_id,
        .document = &PelquinAssay::staticMetaObject,
        .make_graph = &make_graph,
        .assay_maker = &list_assay_maker<PelquinAssayManager, protocol::pelquin::PelquinProtocol>,
        .remove = &remove_from_list<PelquinAssayManager>,
    });
}

} // namespace data::assay::pelquin

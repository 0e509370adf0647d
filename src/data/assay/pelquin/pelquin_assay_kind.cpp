/*
 * Puts the Pelquin assay into the assay registry and its protocol and result file formats into the
 * persistence layer. The registered record joins the protocol side's type id to the assay's meta
 * object and carries the functions that make, remove and evaluate such assays. Evaluation starts
 * at make_graph, which accepts a generic assay and yields a graph only if the object also
 * implements PelquinEvaluable. A single call does all of this, beginning with the protocol kind.
 */
#include "data/assay/pelquin/pelquin_assay_kind.h"

#include "data/assay/assay_kind_lists.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/assay/pelquin/pelquin_evaluable.h"
#include "data/assay/pelquin/pelquin_evaluation_graph.h"
#include "data/protocol/pelquin/default_modules.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_kind.h"
#include "data/persistence/persistence_managers.h"

namespace data::assay::pelquin {

namespace {

// The document type id of the model's protocol and result files.
constexpr char const* file_type = "com.ostrel.pelquin";

// Any assay with the single-cuvette evaluation side.
std::shared_ptr<evaluation::BaseEvaluationGraph> make_graph(std::shared_ptr<BaseAssay> const& assay)
{
    auto* const evaluable = dynamic_cast<PelquinEvaluable*>(assay.get());
    // A null assay ends here too, since dynamic_cast of a null pointer gives null.
    if (evaluable == nullptr)
        return nullptr;
    // The aliasing constructor makes side point at the evaluable part while sharing the assay's
    // reference count, so either pointer keeps the one object alive.
    std::shared_ptr<PelquinEvaluable> side(assay, evaluable);
    return std::make_shared<PelquinEvaluationGraph>(assay, std::move(side));
}

} // namespace

void register_assay_kind()
{
    protocol::pelquin::register_protocol_kind();
    data::assay::register_assay_kind(AssayKind{
        .type_id = protocol::pelquin::pelquin_type_id,
        .document = &PelquinAssay::staticMetaObject,
        .assay_maker = &list_assay_maker<PelquinAssayManager, protocol::pelquin::PelquinProtocol>,
        .remove = &remove_from_list<PelquinAssayManager>,
        .capabilities = {
            OwnEvaluationGraph{.make = &make_graph},
            kept_by<PelquinAssayManager>("plq"),
        },
    });
    persistence::register_file_types({
        .type = file_type,
        .add_protocol_files = [](persistence::ProtocolPersistenceManager& files) {
            files.register_type<protocol::pelquin::PelquinProtocolManager>(file_type, 1, "kvp");
        },
        .add_result_files = [](persistence::AssayPersistenceManager& files) {
            files.register_type<PelquinAssayManager>(file_type, 1, "kvr");
        },
    });
}

} // namespace data::assay::pelquin

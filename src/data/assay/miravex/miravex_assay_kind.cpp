/*
 * Enters the Miravex assays in the application's registries: the protocols first, then the assay
 * kind with its maker and remover, then the file types. Nothing is loaded here. The functions are
 * handed over as pointers and lambdas, which the registries hold for later calls.
 */
#include "data/assay/miravex/miravex_assay_kind.h"

#include "data/assay/assay_kind_lists.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/protocol/miravex/miravex_defaults.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/miravex/miravex_protocol_kind.h"
#include "data/persistence/persistence_managers.h"

namespace data::assay::miravex {

namespace {

// The document type id of the model's protocol and result files.
constexpr char const* file_type = "com.ostrel.miravex";

} // namespace

// Its assays are plate assays, which the plate evaluation graph evaluates.
void register_assay_kind()
{
    protocol::miravex::register_protocol_kind();
    data::assay::register_assay_kind(AssayKind{
        .type_id = protocol::miravex::protocol_type_id,
        .document = &MiravexAssay::staticMetaObject,
        .assay_maker = &list_assay_maker<MiravexAssayManager, protocol::miravex::MiravexProtocol>,
        .remove = &remove_from_list<MiravexAssayManager>,
        .capabilities = {kept_by<MiravexAssayManager>("mvx")},
    });
    // Both lambdas pass the same type id and the same number; only the last argument differs,
    // "kvp" for protocols and "kvr" for results, so the two must not be swapped.
    persistence::register_file_types({
        .type = file_type,
        .add_protocol_files = [](persistence::ProtocolPersistenceManager& files) {
            files.register_type<protocol::miravex::MiravexProtocolManager>(file_type, 1, "kvp");
        },
        .add_result_files = [](persistence::AssayPersistenceManager& files) {
            files.register_type<MiravexAssayManager>(file_type, 1, "kvr");
        },
    });
}

} // namespace data::assay::miravex

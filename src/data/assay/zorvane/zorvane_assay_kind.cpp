/*
 * Registers the Zorvane assay kind under its protocol's type id, tying together the document class
 * and the functions that make and remove assays in the Zorvane list.
 */
#include "data/assay/zorvane/zorvane_assay_kind.h"

#include "data/assay/assay_kind_lists.h"
#include "data/assay/zorvane/zorvane_assay_manager.h"
#include "data/protocol/zorvane/zorvane_defaults.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol_kind.h"

namespace data::assay::zorvane {

// Its assays are plate assays, which the plate evaluation graph evaluates.
void register_assay_kind()
{
    // Registers the protocol kind too, so a caller needs only this one call.
    protocol::zorvane::register_protocol_kind();
    data::assay::register_assay_kind(AssayKind{
        .type_id = protocol::zorvane::protocol_type_id,
        .document = &ZorvaneAssay::staticMetaObject,
        .assay_maker = &list_assay_maker<ZorvaneAssayManager, protocol::zorvane::ZorvaneProtocol>,
        .remove = &remove_from_list<ZorvaneAssayManager>,
    });
}

} // namespace data::assay::zorvane

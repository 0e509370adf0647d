/*
 * Registers the Miravex reader in two steps, its protocols first and then its assays as one
 * AssayReader entry under the protocol type id. The entry carries the assay's meta object and
 * pointers to the functions that make and remove an assay through the manager.
 */
#include "data/assay/miravex/miravex_assay_reader.h"

#include "data/assay/assay_reader_lists.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/protocol/miravex/miravex_defaults.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/miravex/miravex_protocol_reader.h"

namespace data::assay::miravex {

// Its assays are plate assays, which the plate evaluation graph evaluates.
void register_assay_reader()
{
    protocol::miravex::register_protocol_reader();
    data::assay::register_assay_reader(AssayReader{
        .type_id = protocol::miravex::protocol_type_id,
        .document = &MiravexAssay::staticMetaObject,
        .assay_maker = &list_assay_maker<MiravexAssayManager, protocol::miravex::MiravexProtocol>,
        .remove = &remove_from_list<MiravexAssayManager>,
    });
}

} // namespace data::assay::miravex

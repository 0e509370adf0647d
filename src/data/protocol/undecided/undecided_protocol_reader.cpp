/*
 * Describes the undecided protocol to the protocol registry. One call hands over a record with its
 * type id, its document class and the functions that add its manager and list its actions. Its run
 * blocker ignores the protocol it is given and returns the same text id each time, so no undecided
 * protocol gets past it.
 */
#include "data/protocol/undecided/undecided_protocol_reader.h"

#include "data/protocol/protocol_reader_lists.h"
#include "data/protocol/protocol_readers.h"
#include "data/protocol/undecided/undecided_protocol.h"
#include "data/protocol/undecided/undecided_protocol_manager.h"

namespace data::protocol::undecided {

void register_protocol_reader()
{
    data::protocol::register_protocol_reader(ProtocolReader{
        .type_id = undecided_type_id,
        .type = ProtocolReader::Type::Undecided,
        .document = &UndecidedProtocol::staticMetaObject,
        .decided = false,
        .run_blocker = [](BaseProtocol const&) -> char const* {
            //% "Choose the measurement type first"
            return QT_TRID_NOOP("run-blocked-no-measurement-type");
        },
        .add_manager = [](ProtocolReader::Registry& protocols, std::shared_ptr<osr::foundation::data::Database> const& database) {
            // The two names are the collection that the manager keeps its list in step with.
            protocols.emplace_manager<UndecidedProtocolManager>(database, "protocol", "undecided");
        },
        .list = &list_actions<UndecidedProtocolManager, UndecidedProtocol>,
    });
}

} // namespace data::protocol::undecided

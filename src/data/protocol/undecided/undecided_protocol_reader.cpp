#include "data/protocol/undecided/undecided_protocol_reader.h"

#include "data/protocol/protocol_readers.h"
#include "data/protocol/undecided/undecided_protocol.h"

namespace data::protocol::undecided {

void register_protocol_reader()
{
    data::protocol::register_protocol_reader(ProtocolReader{
        .type_id = undecided_type_id,
        .document = &UndecidedProtocol::staticMetaObject,
        .decided = false,
        .run_blocker = [](BaseProtocol const&) -> char const* {
            //% "Choose the measurement type first"
            return QT_TRID_NOOP("run-blocked-no-measurement-type");
        },
    });
}

} // namespace data::protocol::undecided

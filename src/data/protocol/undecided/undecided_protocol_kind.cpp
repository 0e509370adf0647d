#include "data/protocol/undecided/undecided_protocol_kind.h"

#include "data/protocol/protocol_kind_lists.h"
#include "data/protocol/protocol_kinds.h"
#include "data/protocol/undecided/undecided_protocol.h"
#include "data/protocol/undecided/undecided_protocol_manager.h"

namespace data::protocol::undecided {

void register_protocol_kind()
{
    data::protocol::register_protocol_kind(ProtocolKind{
        .type_id = undecided_type_id,
        .type = ProtocolKind::Type::Undecided,
        .document = &UndecidedProtocol::staticMetaObject,
        .run_blocker = [](BaseProtocol const&) -> char const* {
            //% "Choose the measurement type first"
            return QT_TRID_NOOP("run-blocked-no-measurement-type");
        },
        .list = &list_actions<UndecidedProtocolManager, UndecidedProtocol>,
        // Its protocol runs on no reader until it takes a device model's type.
        .capabilities = {kept_by<UndecidedProtocolManager>("undecided")},
    });
}

} // namespace data::protocol::undecided

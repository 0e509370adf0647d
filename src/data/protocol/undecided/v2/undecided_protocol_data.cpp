#include "data/protocol/undecided/v2/undecided_protocol_data.h"

#include "data/protocol/undecided/v3/undecided_protocol_data.h"
#include "data/protocol/migration_log.h"
#include "foundation/data/templates/versioned_data.h"
#include "foundation/data/common/to_common_data.h"

namespace data::protocol::undecided::v2 {

v3::UndecidedProtocolData migrate_one(UndecidedProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v3::UndecidedProtocolData>(
        data, osr::foundation::data::to_common_protocol_data(data.common));
    // A protocol without a device model has no place for readout, kinetic or workflow modules of a
    // reader; what the current common record does not take is said in the log, not dropped silently.
    log_modules_left_behind(data.common, {}, "3");
    return next;
}

} // namespace data::protocol::undecided::v2

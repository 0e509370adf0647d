#include "data/protocol/undecided/v1/undecided_protocol_data.h"

#include "data/protocol/undecided/v2/undecided_protocol_data.h"
#include "data/protocol/versioned_data.h"

namespace data::protocol::undecided::v1 {

v2::UndecidedProtocolData migrate_one(UndecidedProtocolData const& data)
{
    log_migration(data.common.id, data.derived_version.value());
    v2::UndecidedProtocolData next;
    next.common = osr::foundation::data::common::commondata::v7::migrate_one(data.common);
    next.common.migrated = true;
    next.starred = data.starred;
    next.fresh = data.fresh;
    return next;
}

} // namespace data::protocol::undecided::v1

#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"

#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"
#include "data/protocol/versioned_data.h"

namespace data::protocol::pelquin::v6 {

v7::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    log_migration(data.common.id, data.derived_version.value());
    v7::PelquinProtocolData next;
    next.common = osr::foundation::data::common::commondata::v7::migrate_one(data.common);
    next.common.migrated = true;
    next.starred = data.starred;
    next.fresh = data.fresh;
    return next;
}

} // namespace data::protocol::pelquin::v6

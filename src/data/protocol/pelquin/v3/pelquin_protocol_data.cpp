#include "data/protocol/pelquin/v3/pelquin_protocol_data.h"

#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"
#include "data/protocol/versioned_data.h"

namespace data::protocol::pelquin::v3 {

v4::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    log_migration(data.common.id, data.derived_version.value());
    v4::PelquinProtocolData next;
    next.common = osr::foundation::data::common::commondata::v3::migrate_one(data.common);
    next.common.migrated = true;
    next.starred = data.starred;
    return next;
}

} // namespace data::protocol::pelquin::v3

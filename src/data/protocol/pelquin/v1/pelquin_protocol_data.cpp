#include "data/protocol/pelquin/v1/pelquin_protocol_data.h"

#include "data/protocol/pelquin/v2/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v9/pelquin_protocol_data.h"
#include "data/protocol/versioned_data.h"

namespace data::protocol::pelquin::v1 {

v9::PelquinProtocolData deserialize_to_latest(std::string const& text)
{
    return to_latest(read_record<PelquinProtocolData>(text));
}

v9::PelquinProtocolData to_latest(PelquinProtocolData data)
{
    return v2::to_latest(migrate_one(data));
}

v2::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    log_migration(data.common.id, data.derived_version.value());
    v2::PelquinProtocolData next;
    next.common = osr::foundation::data::common::commondata::v1::migrate_one(data.common);
    next.common.migrated = true;
    next.starred = data.starred;
    return next;
}

} // namespace data::protocol::pelquin::v1

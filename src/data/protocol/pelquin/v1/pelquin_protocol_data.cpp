/*
 * Turns a version 1 record into version 2: the common record is migrated first, then
 * start_migration() builds the new record from both.
 */
#include "data/protocol/pelquin/v1/pelquin_protocol_data.h"

#include "data/protocol/pelquin/v2/pelquin_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"

namespace data::protocol::pelquin::v1 {

v2::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v2::PelquinProtocolData>(
        data, osr::foundation::data::common::commondata::v1::migrate_one(data.common));
    return next;
}

} // namespace data::protocol::pelquin::v1

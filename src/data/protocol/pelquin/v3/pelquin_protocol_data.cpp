/*
 * Turns a version 3 record into version 4: the common record takes its own migration step, and
 * start_migration() combines it with the old data.
 */
#include "data/protocol/pelquin/v3/pelquin_protocol_data.h"

#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"

namespace data::protocol::pelquin::v3 {

v4::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v4::PelquinProtocolData>(
        data, osr::foundation::data::common::commondata::v3::migrate_one(data.common));
    return next;
}

} // namespace data::protocol::pelquin::v3

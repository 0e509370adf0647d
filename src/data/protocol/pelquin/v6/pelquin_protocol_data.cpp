/*
 * Takes a version 6 protocol to version 7; the common record is the one part with a migration of
 * its own here.
 */
#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"

#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"

namespace data::protocol::pelquin::v6 {

v7::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v7::PelquinProtocolData>(
        data, osr::foundation::data::common::commondata::v7::migrate_one(data.common));
    return next;
}

} // namespace data::protocol::pelquin::v6

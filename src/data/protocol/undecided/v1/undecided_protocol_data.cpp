/*
 * Migrates an undecided protocol from version 1 to 2: the common record is converted on its own,
 * then passed to start_migration with the old record.
 */
#include "data/protocol/undecided/v1/undecided_protocol_data.h"

#include "data/protocol/undecided/v2/undecided_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"

namespace data::protocol::undecided::v1 {

v2::UndecidedProtocolData migrate_one(UndecidedProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v2::UndecidedProtocolData>(
        data, osr::foundation::data::common::commondata::v7::migrate_one(data.common));
    return next;
}

} // namespace data::protocol::undecided::v1

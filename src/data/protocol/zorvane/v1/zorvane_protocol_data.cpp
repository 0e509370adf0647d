/*
 * Migrates a Zorvane protocol from version 1 to 2. Only the common record changes form, from 6 to
 * 7, before start_migration takes it with the old record; the evaluation, component lists and
 * plate layout are copied over as they are.
 */
#include "data/protocol/zorvane/v1/zorvane_protocol_data.h"

#include "foundation/data/templates/versioned_data.h"
#include "data/protocol/zorvane/v2/zorvane_protocol_data.h"

namespace data::protocol::zorvane::v1 {

v2::ZorvaneProtocolData migrate_one(ZorvaneProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v2::ZorvaneProtocolData>(
        data, osr::foundation::data::common::commondata::v6::migrate_one(data.common));
    next.evaluation = data.evaluation;
    next.known_components = data.known_components;
    next.unknown_components = data.unknown_components;
    next.control_components = data.control_components;
    next.plate_layout = data.plate_layout;
    return next;
}

} // namespace data::protocol::zorvane::v1

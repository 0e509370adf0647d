/*
 * Migrates a Zorvane protocol from version 2 to 3, converting the common record from form 7 and
 * giving the evaluation unit weights. The component lists and the plate layout are copied
 * unchanged.
 */
#include "data/protocol/zorvane/v2/zorvane_protocol_data.h"

#include "foundation/data/templates/versioned_data.h"
#include "data/protocol/zorvane/v3/zorvane_protocol_data.h"

namespace data::protocol::zorvane::v2 {

namespace module = osr::foundation::data::module;

v3::ZorvaneProtocolData migrate_one(ZorvaneProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v3::ZorvaneProtocolData>(
        data, osr::foundation::data::common::commondata::v7::migrate_one(data.common));
    // The conversion needs a value to dereference, so a protocol without an evaluation skips it.
    if (data.evaluation)
        next.evaluation = module::v2::with_unit_weights(*data.evaluation);
    next.known_components = data.known_components;
    next.unknown_components = data.unknown_components;
    next.control_components = data.control_components;
    next.plate_layout = data.plate_layout;
    return next;
}

} // namespace data::protocol::zorvane::v2

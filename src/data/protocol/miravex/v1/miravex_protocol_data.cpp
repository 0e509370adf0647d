/*
 * Carries a version 1 record over to version 2. The common record takes its own migration step
 * from form 7, and the remaining modules are copied across.
 */
#include "data/protocol/miravex/v1/miravex_protocol_data.h"

#include "data/protocol/miravex/v2/miravex_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"

namespace data::protocol::miravex::v1 {

namespace module = osr::foundation::data::module;

v2::MiravexProtocolData migrate_one(MiravexProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v2::MiravexProtocolData>(
        data, osr::foundation::data::common::commondata::v7::migrate_one(data.common));
    // Version 1 knows no weights, so unit weights are added; an absent evaluation stays absent.
    if (data.evaluation)
        next.evaluation = module::v2::with_unit_weights(*data.evaluation);
    next.readout_config = data.readout_config;
    next.known_components = data.known_components;
    next.unknown_components = data.unknown_components;
    next.control_components = data.control_components;
    next.plate_layout = data.plate_layout;
    return next;
}

} // namespace data::protocol::miravex::v1

/*
 * Carries a version 3 record over to version 4. The common record is handed on as it is, and of
 * the modules only the evaluation changes its form.
 */
#include "data/protocol/miravex/v3/miravex_protocol_data.h"

#include "data/protocol/miravex/v4/miravex_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"

namespace data::protocol::miravex::v3 {

namespace module = osr::foundation::data::module;

v4::MiravexProtocolData migrate_one(MiravexProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v4::MiravexProtocolData>(data, data.common);
    // An absent evaluation stays absent, because the conversion needs a value to work on.
    if (data.evaluation)
        next.evaluation = module::v3::to_second_curve_set(*data.evaluation);
    next.kinetic_config = data.kinetic_config;
    next.readout_config = data.readout_config;
    next.known_components = data.known_components;
    next.unknown_components = data.unknown_components;
    next.control_components = data.control_components;
    next.plate_layout = data.plate_layout;
    return next;
}

} // namespace data::protocol::miravex::v3

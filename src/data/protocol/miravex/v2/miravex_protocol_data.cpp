#include "data/protocol/miravex/v2/miravex_protocol_data.h"

#include "data/modules/module_extraction.h"
#include "data/protocol/miravex/v3/miravex_protocol_data.h"
#include "data/protocol/migration_log.h"
#include "foundation/data/templates/versioned_data.h"
#include "foundation/data/common/to_common_data.h"

namespace data::protocol::miravex::v2 {

namespace {

// Union position of the kinetic configuration, the one module version 3 takes out of the list.
// Version 3 has one place for the kinetic configuration and none for readout or workflow modules
// of other readers; what finds no place is said in the log, not dropped silently.
constexpr std::initializer_list<std::size_t> member_positions{7};

} // namespace

v3::MiravexProtocolData migrate_one(MiravexProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v3::MiravexProtocolData>(
        data, osr::foundation::data::to_common_protocol_data(data.common));
    log_modules_left_behind(data.common, member_positions, "3");
    next.kinetic_config = modules::extract_base_protocol_modules(data.common).kinetic_config;
    next.readout_config = data.readout_config;
    next.evaluation = data.evaluation;
    next.known_components = data.known_components;
    next.unknown_components = data.unknown_components;
    next.control_components = data.control_components;
    next.plate_layout = data.plate_layout;
    return next;
}

} // namespace data::protocol::miravex::v2

#include "data/protocol/zorvane/v3/zorvane_protocol_data.h"

#include "data/modules/module_extraction.h"
#include "data/protocol/migration_log.h"
#include "foundation/data/templates/versioned_data.h"
#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"
#include "foundation/data/common/to_common_data.h"

namespace data::protocol::zorvane::v3 {

namespace {

// Union positions of the readout and kinetic configurations, the modules version 4 takes out of
// the list.
// Version 4 has places for one readout and one kinetic configuration and none for the modules of
// other readers; what finds no place is said in the log, not dropped silently.
constexpr std::initializer_list<std::size_t> member_positions{1, 7};

} // namespace

v4::ZorvaneProtocolData migrate_one(ZorvaneProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v4::ZorvaneProtocolData>(
        data, osr::foundation::data::to_common_protocol_data(data.common));
    log_modules_left_behind(data.common, member_positions, "4");
    auto modules = modules::extract_zorvane_protocol_modules(data.common);
    next.kinetic_config = std::move(modules.kinetic_config);
    next.readout_config = std::move(modules.readout_config);
    next.evaluation = data.evaluation;
    next.known_components = data.known_components;
    next.unknown_components = data.unknown_components;
    next.control_components = data.control_components;
    next.plate_layout = data.plate_layout;
    return next;
}

} // namespace data::protocol::zorvane::v3

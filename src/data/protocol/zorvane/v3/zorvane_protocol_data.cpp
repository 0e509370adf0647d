#include "data/protocol/zorvane/v3/zorvane_protocol_data.h"

#include "data/module_extraction.h"
#include "data/protocol/versioned_data.h"
#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"
#include "foundation/data/to_common_data.h"
#include "foundation/logging/logger.h"
#include "log_categories.h"

#include <boost/uuid/uuid_io.hpp>

namespace data::protocol::zorvane::v3 {

namespace {

// Union positions of the readout and kinetic configurations, the modules version 4 takes out of
// the list.
constexpr std::initializer_list<std::size_t> member_positions{1, 7};

// Version 4 has places for one readout and one kinetic configuration and none for the modules of
// other readers; what finds no place is said in the log, not dropped silently.
void log_left_behind(osr::foundation::data::common::commondata::v8::CommonData const& common)
{
    for (auto const kind : protocol_modules_left_behind(common, member_positions))
        osr::foundation::logging::detail::logger(log_c_app())
            ->warn("Migrating protocol {}: a {} module has no place in version 4 and is left behind",
                   boost::uuids::to_string(common.id), kind);
}

} // namespace

v4::ZorvaneProtocolData migrate_one(ZorvaneProtocolData const& data)
{
    log_migration(data.common.id, data.derived_version.value());
    log_left_behind(data.common);
    auto modules = extract_zorvane_protocol_modules(data.common);
    v4::ZorvaneProtocolData next;
    next.common = osr::foundation::data::to_common_protocol_data(data.common);
    next.common.migrated = true;
    next.starred = data.starred;
    next.fresh = data.fresh;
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

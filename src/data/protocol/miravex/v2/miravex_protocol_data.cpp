#include "data/protocol/miravex/v2/miravex_protocol_data.h"

#include "data/module_extraction.h"
#include "data/protocol/miravex/v3/miravex_protocol_data.h"
#include "data/protocol/versioned_data.h"
#include "foundation/data/to_common_data.h"
#include "foundation/logging/logger.h"
#include "log_categories.h"

#include <boost/uuid/uuid_io.hpp>

namespace data::protocol::miravex::v2 {

namespace {

// Union position of the kinetic configuration, the one module version 3 takes out of the list.
constexpr std::initializer_list<std::size_t> member_positions{7};

// Version 3 has one place for the kinetic configuration and none for readout or workflow modules
// of other readers; what finds no place is said in the log, not dropped silently.
void log_left_behind(osr::foundation::data::common::commondata::v8::CommonData const& common)
{
    for (auto const kind : protocol_modules_left_behind(common, member_positions))
        osr::foundation::logging::detail::logger(log_c_app())
            ->warn("Migrating protocol {}: a {} module has no place in version 3 and is left behind",
                   boost::uuids::to_string(common.id), kind);
}

} // namespace

v3::MiravexProtocolData migrate_one(MiravexProtocolData const& data)
{
    log_migration(data.common.id, data.derived_version.value());
    log_left_behind(data.common);
    v3::MiravexProtocolData next;
    next.kinetic_config = extract_base_protocol_modules(data.common).kinetic_config;
    next.common = osr::foundation::data::to_common_protocol_data(data.common);
    next.common.migrated = true;
    next.starred = data.starred;
    next.fresh = data.fresh;
    next.readout_config = data.readout_config;
    next.evaluation = data.evaluation;
    next.known_components = data.known_components;
    next.unknown_components = data.unknown_components;
    next.control_components = data.control_components;
    next.plate_layout = data.plate_layout;
    return next;
}

} // namespace data::protocol::miravex::v2

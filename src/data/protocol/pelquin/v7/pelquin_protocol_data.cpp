#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"

#include "data/module_extraction.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "data/protocol/versioned_data.h"
#include "foundation/data/to_common_data.h"
#include "foundation/logging/logger.h"
#include "log_categories.h"

#include <boost/uuid/uuid_io.hpp>

namespace data::protocol::pelquin::v7 {

namespace {

// Union positions of the modules that become members of version 8: kinetic configuration,
// readout configuration, simple, multi-readout and regression workflow.
constexpr std::initializer_list<std::size_t> member_positions{7, 0, 10, 4, 5};

// Version 8 has one place per module kind; what finds none is said in the log, not dropped silently.
void log_left_behind(osr::foundation::data::common::commondata::v8::CommonData const& common)
{
    for (auto const kind : protocol_modules_left_behind(common, member_positions))
        osr::foundation::logging::detail::logger(log_c_app())
            ->warn("Migrating protocol {}: a {} module has no place in version 8 and is left behind",
                   boost::uuids::to_string(common.id), kind);
}

} // namespace

v8::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    log_migration(data.common.id, data.derived_version.value());
    log_left_behind(data.common);
    auto modules = extract_pelquin_protocol_modules(data.common);
    v8::PelquinProtocolData next;
    next.common = osr::foundation::data::to_common_protocol_data(data.common);
    next.common.migrated = true;
    next.starred = data.starred;
    next.fresh = data.fresh;
    next.kinetic_config = std::move(modules.kinetic_config);
    next.readout_config = std::move(modules.readout_config);
    next.simple_workflow = std::move(modules.simple_workflow);
    next.cuvette_multi_readout_workflow = std::move(modules.cuvette_multi_readout_workflow);
    next.cuvette_regression_workflow = std::move(modules.cuvette_regression_workflow);
    return next;
}

} // namespace data::protocol::pelquin::v7

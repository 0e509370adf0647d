#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"

#include "data/modules/module_extraction.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "data/protocol/migration_log.h"
#include "foundation/data/templates/versioned_data.h"
#include "foundation/data/common/to_common_data.h"

namespace data::protocol::pelquin::v7 {

namespace {

// Union positions of the modules that become members of version 8: kinetic configuration,
// readout configuration, simple, multi-readout and regression workflow.
// Version 8 has one place per module kind; what finds none is said in the log, not dropped silently.
constexpr std::initializer_list<std::size_t> member_positions{7, 0, 10, 4, 5};

} // namespace

v8::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v8::PelquinProtocolData>(
        data, osr::foundation::data::to_common_protocol_data(data.common));
    log_modules_left_behind(data.common, member_positions, "8");
    auto modules = modules::extract_pelquin_protocol_modules(data.common);
    next.kinetic_config = std::move(modules.kinetic_config);
    next.readout_config = std::move(modules.readout_config);
    next.simple_workflow = std::move(modules.simple_workflow);
    next.cuvette_multi_readout_workflow = std::move(modules.cuvette_multi_readout_workflow);
    next.cuvette_regression_workflow = std::move(modules.cuvette_regression_workflow);
    return next;
}

} // namespace data::protocol::pelquin::v7

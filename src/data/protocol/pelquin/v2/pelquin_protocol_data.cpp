#include "data/protocol/pelquin/v2/pelquin_protocol_data.h"

#include "data/protocol/pelquin/detail/find_module.h"
#include "data/protocol/pelquin/detail/urns.h"
#include "data/protocol/pelquin/direct_workflow_steps.h"
#include "data/protocol/pelquin/v3/pelquin_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"

#include <QString>

#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

namespace data::protocol::pelquin::v2 {

namespace {

namespace module = osr::foundation::data::module;
using Steps = module::v1::WorkflowSteps;

// More readouts than any real direct protocol has; a stored count beyond it (or below zero) is
// damaged data, and generating its steps would exhaust memory.
constexpr std::int32_t max_generated_readout_count = 1000;

// Version 3 keeps the readout's steps in a module of their own; older protocols had them implied
// by their direct workflow or, without one, a single readout.
std::vector<Steps::Step> implied_steps(module::v3::CuvetteMultiReadoutWorkflow const* multi,
                                       boost::uuids::uuid const& protocol_id)
{
    if (multi == nullptr)
        return {Steps::Readout{.name = qtTrId("workflow-readout-step").toStdString()}};
    if (multi->readout_count < 0 || multi->readout_count > max_generated_readout_count)
        throw std::runtime_error(fmt::format("Readout count {} of protocol {} is out of range", multi->readout_count,
                                             boost::uuids::to_string(protocol_id)));
    return direct_workflow_steps(static_cast<std::size_t>(multi->readout_count),
                                 std::chrono::seconds(multi->wait_time_seconds));
}

} // namespace

v3::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v3::PelquinProtocolData>(
        data, osr::foundation::data::common::commondata::v2::migrate_one(data.common));
    auto& modules = next.common.modules;
    auto const* multi = detail::find_module<module::v3::CuvetteMultiReadoutWorkflow>(modules,
                                                                                      detail::multi_workflow_urn);
    auto steps = implied_steps(multi, next.common.id);
    modules.emplace_back(Steps{osr::foundation::data::common::detail::new_document_id(),
                               std::string(detail::workflow_steps_urn), std::move(steps)});
    return next;
}

} // namespace data::protocol::pelquin::v2

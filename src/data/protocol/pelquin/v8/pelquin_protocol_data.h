#pragma once

// Stored Pelquin protocol, version 8: the current common record; the kinetic and readout
// configurations and the workflow modules are members of their own.

#include "foundation/data/common/v1/common_protocol_data.h"
#include "foundation/data/module/v1/kinetic_config.h"
#include "foundation/data/module/v1/pelquin_readout_config.h"
#include "foundation/data/module/v1/simple_workflow.h"
#include "foundation/data/module/v3/cuvette_multi_readout_workflow.h"
#include "foundation/data/module/v3/cuvette_regression_workflow.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::protocol::pelquin::v9 {
struct PelquinProtocolData;
}

namespace data::protocol::pelquin::v8 {

struct PelquinProtocolData {
    osr::foundation::json::Literal<"8"> derived_version;
    osr::foundation::data::common::v1::CommonProtocolDataField common;
    bool starred = false;
    bool fresh = false; // never stored: the protocol is new and not yet saved by the user
    std::optional<osr::foundation::data::module::v1::KineticConfig> kinetic_config;
    std::optional<osr::foundation::data::module::v1::PelquinReadoutConfig> readout_config;
    std::optional<osr::foundation::data::module::v1::SimpleWorkflow> simple_workflow;
    std::optional<osr::foundation::data::module::v3::CuvetteMultiReadoutWorkflow> cuvette_multi_readout_workflow;
    std::optional<osr::foundation::data::module::v3::CuvetteRegressionWorkflow> cuvette_regression_workflow;

    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }

    bool operator==(PelquinProtocolData const&) const = default;
};
BOOST_DESCRIBE_STRUCT(PelquinProtocolData, (),
                      (derived_version, common, starred, kinetic_config, readout_config, simple_workflow,
                       cuvette_multi_readout_workflow, cuvette_regression_workflow))

v9::PelquinProtocolData migrate_one(PelquinProtocolData const& data);

} // namespace data::protocol::pelquin::v8

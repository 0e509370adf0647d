#pragma once

// Stored Zorvane protocol, version 5 (the latest): the wavelengths are a signal with a reference
// or a list of signals; the evaluation uses the second set of curve models.

#include "data/well_data/well_data_component_list.h"
#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/data/common/v1/common_protocol_data.h"
#include "foundation/data/module/v1/kinetic_config.h"
#include "foundation/data/module/v2/zorvane_readout_config.h"
#include "foundation/data/module/v3/regression_config.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::protocol::zorvane::v5 {

struct ZorvaneProtocolData {
    osr::foundation::json::Literal<"5"> derived_version;
    osr::foundation::data::common::v1::CommonProtocolDataField common;
    bool starred = false;
    bool fresh = false; // never stored: the protocol is new and not yet saved by the user
    std::optional<osr::foundation::data::module::v1::KineticConfig> kinetic_config;
    std::optional<osr::foundation::data::module::v2::ZorvaneReadoutConfig> readout_config;
    std::optional<osr::foundation::data::module::v3::RegressionConfig> evaluation;
    well_data::WellDataComponentList known_components;
    well_data::WellDataComponentList unknown_components;
    well_data::WellDataComponentList control_components;
    osr::foundation::data::module::v3::Table plate_layout{
        .id = osr::foundation::data::common::detail::new_document_id()};

    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }

    bool operator==(ZorvaneProtocolData const&) const = default;
};
BOOST_DESCRIBE_STRUCT(ZorvaneProtocolData, (),
                      (derived_version, common, starred, kinetic_config, readout_config, evaluation,
                       known_components, unknown_components, control_components, plate_layout))

} // namespace data::protocol::zorvane::v5

#pragma once

// Stored Zorvane protocol, version 4: the current common record; the kinetic and readout
// configurations are members of their own, the wavelengths still a plain list.

#include "data/well_data/well_data_component_list.h"
#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/data/common/v1/common_protocol_data.h"
#include "foundation/data/module/v1/kinetic_config.h"
#include "foundation/data/module/v1/zorvane_readout_config.h"
#include "foundation/data/module/v2/regression_config.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::protocol::zorvane::v5 {
struct ZorvaneProtocolData;
}

namespace data::protocol::zorvane::v4 {

struct ZorvaneProtocolData {
    osr::foundation::json::Literal<"4"> derived_version;
    osr::foundation::data::common::v1::CommonProtocolDataField common;
    bool starred = false;
    bool fresh = false; // never stored: the protocol is new and not yet saved by the user
    std::optional<osr::foundation::data::module::v1::KineticConfig> kinetic_config;
    std::optional<osr::foundation::data::module::v1::ZorvaneReadoutConfig> readout_config;
    std::optional<osr::foundation::data::module::v2::RegressionConfig> evaluation;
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

v5::ZorvaneProtocolData migrate_one(ZorvaneProtocolData const& data);

} // namespace data::protocol::zorvane::v4

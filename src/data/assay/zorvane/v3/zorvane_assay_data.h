#pragma once

// Stored Zorvane assay, version 3: the common record of form 8, whose module list still holds the
// assay's fitting parameters.

#include "data/protocol/zorvane/v3/zorvane_protocol_data.h"
#include "foundation/data/common/commondata/common_data_v8.h"
#include "foundation/data/module/v1/endpoint_data.h"
#include "foundation/data/module/v1/heatmap_config.h"
#include "foundation/data/module/v1/kinetic_data.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::assay::zorvane::v4 {
struct ZorvaneAssayData;
}

namespace data::assay::zorvane::v3 {

struct ZorvaneAssayData {
    osr::foundation::json::Literal<"3"> derived_version;
    osr::foundation::data::common::commondata::v8::CommonDataField common;
    protocol::zorvane::v3::ZorvaneProtocolData protocol;
    std::optional<osr::foundation::data::module::v1::EndpointData> endpoint;
    std::optional<osr::foundation::data::module::v1::KineticData> kinetic;
    std::optional<osr::foundation::data::module::v1::HeatmapConfig> heatmap_config;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(ZorvaneAssayData, (), (derived_version, common, protocol, endpoint, kinetic, heatmap_config))

// The step into the common assay record: the fitting parameters become a member, the protocol's
// synopsis rows the meta-data table.
v4::ZorvaneAssayData migrate_one(ZorvaneAssayData const& data);

} // namespace data::assay::zorvane::v3

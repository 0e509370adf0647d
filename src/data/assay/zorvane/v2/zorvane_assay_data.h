#pragma once

// Stored Zorvane assay, version 2: the common record of form 7; the readings are the shared plate
// modules, and a heat-map configuration may be stored.

#include "data/protocol/zorvane/v2/zorvane_protocol_data.h"
#include "foundation/data/common/commondata/common_data_v7.h"
#include "foundation/data/module/v1/endpoint_data.h"
#include "foundation/data/module/v1/heatmap_config.h"
#include "foundation/data/module/v1/kinetic_data.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::assay::zorvane::v3 {
struct ZorvaneAssayData;
}

namespace data::assay::zorvane::v2 {

struct ZorvaneAssayData {
    osr::foundation::json::Literal<"2"> derived_version;
    osr::foundation::data::common::commondata::v7::CommonDataField common;
    protocol::zorvane::v2::ZorvaneProtocolData protocol;
    std::optional<osr::foundation::data::module::v1::EndpointData> endpoint;
    std::optional<osr::foundation::data::module::v1::KineticData> kinetic;
    std::optional<osr::foundation::data::module::v1::HeatmapConfig> heatmap_config;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(ZorvaneAssayData, (), (derived_version, common, protocol, endpoint, kinetic, heatmap_config))

v3::ZorvaneAssayData migrate_one(ZorvaneAssayData const& data);

} // namespace data::assay::zorvane::v2

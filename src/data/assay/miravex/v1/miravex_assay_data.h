/*
 * Lays down the version 1 record as a plain struct, describes its members to Boost.Describe and
 * declares the step that turns it into version 2.
 */
#pragma once

// Stored Miravex assay, version 1: the common record of form 7.

#include "data/protocol/miravex/v1/miravex_protocol_data.h"
#include "foundation/data/common/commondata/common_data_v7.h"
#include "foundation/data/module/v1/endpoint_data.h"
#include "foundation/data/module/v1/heatmap_config.h"
#include "foundation/data/module/v1/kinetic_data.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::assay::miravex::v2 {
// A forward declaration is enough for migrate_one to name its return type; the source file that
// defines the step includes the full struct.
struct MiravexAssayData;
}

namespace data::assay::miravex::v1 {

struct MiravexAssayData {
    osr::foundation::json::Literal<"1"> derived_version;
    osr::foundation::data::common::commondata::v7::CommonDataField common;
    protocol::miravex::v1::MiravexProtocolData protocol;

    std::optional<osr::foundation::data::module::v1::EndpointData> endpoint;
    std::optional<osr::foundation::data::module::v1::KineticData> kinetic;
    std::optional<osr::foundation::data::module::v1::HeatmapConfig> heatmap_config;

    [[nodiscard]] bool was_migrated() const;
};
// Boost.Describe knows just the members named here, so a member added to the struct must be added
// to this list too.
BOOST_DESCRIBE_STRUCT(MiravexAssayData, (),
                      (derived_version, common, protocol, endpoint, kinetic, heatmap_config))

v2::MiravexAssayData migrate_one(MiravexAssayData const& data);

} // namespace data::assay::miravex::v1

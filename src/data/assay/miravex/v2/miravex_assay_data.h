/*
 * Lays down the version 2 record as a plain struct with its Boost.Describe list, and declares the
 * step to version 3. The plate members have the same types as in version 1; the common record and
 * the protocol are each one form further.
 */
#pragma once

// Stored Miravex assay, version 2: the common record of form 8, whose module list holds the assay's
// fitting parameters.

#include "data/protocol/miravex/v2/miravex_protocol_data.h"
#include "foundation/data/common/commondata/common_data_v8.h"
#include "foundation/data/module/v1/endpoint_data.h"
#include "foundation/data/module/v1/heatmap_config.h"
#include "foundation/data/module/v1/kinetic_data.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::assay::miravex::v3 {
// Declared without its members, which keeps this header from including the next version's; the
// definition of migrate_one needs the full type.
struct MiravexAssayData;
}

namespace data::assay::miravex::v2 {

struct MiravexAssayData {
    osr::foundation::json::Literal<"2"> derived_version;
    osr::foundation::data::common::commondata::v8::CommonDataField common;
    protocol::miravex::v2::MiravexProtocolData protocol;

    std::optional<osr::foundation::data::module::v1::EndpointData> endpoint;
    std::optional<osr::foundation::data::module::v1::KineticData> kinetic;
    std::optional<osr::foundation::data::module::v1::HeatmapConfig> heatmap_config;

    [[nodiscard]] bool was_migrated() const;
};
// Must name the same members as the struct, since reflection sees no others.
BOOST_DESCRIBE_STRUCT(MiravexAssayData, (),
                      (derived_version, common, protocol, endpoint, kinetic, heatmap_config))

v3::MiravexAssayData migrate_one(MiravexAssayData const& data);

} // namespace data::assay::miravex::v2

/*
 * Declares the version 4 record and its step to version 5, whose record is only named here; the
 * source file that defines the step includes the full type.
 */
#pragma once

// Stored Zorvane assay, version 4: the current common assay record and the assay's own fitting
// parameters.

#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"
#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/module/v1/endpoint_data.h"
#include "foundation/data/module/v1/heatmap_config.h"
#include "foundation/data/module/v1/kinetic_data.h"
#include "foundation/data/module/v2/fitting_parameters.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::assay::zorvane::v5 {
struct ZorvaneAssayData;
}

namespace data::assay::zorvane::v4 {

// The members match version 5 but for the protocol's version and the evaluation overrides, which
// this form lacks.
struct ZorvaneAssayData {
    osr::foundation::json::Literal<"4"> derived_version;
    osr::foundation::data::common::v1::CommonAssayDataField common;
    protocol::zorvane::v4::ZorvaneProtocolData protocol;
    // Empty when the record has none, which differs from a present set of parameters with default
    // values.
    std::optional<osr::foundation::data::module::v2::FittingParameters> fitting_parameters;
    std::optional<osr::foundation::data::module::v1::EndpointData> endpoint;
    std::optional<osr::foundation::data::module::v1::KineticData> kinetic;
    std::optional<osr::foundation::data::module::v1::HeatmapConfig> heatmap_config;

    [[nodiscard]] bool was_migrated() const;
};
// Boost.Describe knows only the members listed here, so one left out is invisible to code that
// walks the description.
BOOST_DESCRIBE_STRUCT(ZorvaneAssayData, (),
                      (derived_version, common, protocol, fitting_parameters, endpoint, kinetic, heatmap_config))

v5::ZorvaneAssayData migrate_one(ZorvaneAssayData const& data);

} // namespace data::assay::zorvane::v4

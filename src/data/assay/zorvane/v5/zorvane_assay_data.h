/*
 * Declares the record that the live Zorvane assay holds and that older stored forms are migrated
 * to.
 */
#pragma once

// Stored Zorvane assay, version 5 (the latest): adds the user's evaluation overrides.

#include "data/protocol/zorvane/v5/zorvane_protocol_data.h"
#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/module/v1/endpoint_data.h"
#include "foundation/data/module/v1/evaluation_overrides.h"
#include "foundation/data/module/v1/heatmap_config.h"
#include "foundation/data/module/v1/kinetic_data.h"
#include "foundation/data/module/v2/fitting_parameters.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::assay::zorvane::v5 {

// The live assay uses this type as its data, so a change of members affects both the stored form
// and the assay built on it.
struct ZorvaneAssayData {
    // The literal ties the type to version "5"; each version's record has its own.
    osr::foundation::json::Literal<"5"> derived_version;
    osr::foundation::data::common::v1::CommonAssayDataField common;
    protocol::zorvane::v5::ZorvaneProtocolData protocol;
    std::optional<osr::foundation::data::module::v2::FittingParameters> fitting_parameters;
    std::optional<osr::foundation::data::module::v1::EndpointData> endpoint;
    std::optional<osr::foundation::data::module::v1::KineticData> kinetic;
    std::optional<osr::foundation::data::module::v1::HeatmapConfig> heatmap_config;
    // Has no counterpart in version 4, so a record migrated from there brings no overrides.
    std::optional<osr::foundation::data::module::v1::EvaluationOverrides> evaluation_overrides;

    [[nodiscard]] bool was_migrated() const;
};
// A new member must be added to this list as well as to the struct, or code that walks the
// description misses it.
BOOST_DESCRIBE_STRUCT(ZorvaneAssayData, (),
                      (derived_version, common, protocol, fitting_parameters, endpoint, kinetic, heatmap_config,
                       evaluation_overrides))

} // namespace data::assay::zorvane::v5

/*
 * Lays down the record that MiravexAssay holds as its data and that the serializer writes. It is
 * the end of the migration chain, so it declares no step to a next version.
 */
#pragma once

// Stored Miravex assay, version 4: the latest; adds the user's evaluation overrides.

#include "data/protocol/miravex/v4/miravex_protocol_data.h"
#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/module/v1/endpoint_data.h"
#include "foundation/data/module/v1/evaluation_overrides.h"
#include "foundation/data/module/v1/heatmap_config.h"
#include "foundation/data/module/v1/kinetic_data.h"
#include "foundation/data/module/v2/fitting_parameters.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::assay::miravex::v4 {

struct MiravexAssayData {
    osr::foundation::json::Literal<"4"> derived_version;
    osr::foundation::data::common::v1::CommonAssayDataField common;
    protocol::miravex::v4::MiravexProtocolData protocol;
    // A member of its own here, while version 2 keeps the fitting parameters in the module list of
    // its common record.
    std::optional<osr::foundation::data::module::v2::FittingParameters> fitting_parameters;
    std::optional<osr::foundation::data::module::v1::EndpointData> endpoint;
    // Optional like the endpoint readings, so the type lets a record hold either, both or neither.
    std::optional<osr::foundation::data::module::v1::KineticData> kinetic;
    std::optional<osr::foundation::data::module::v1::HeatmapConfig> heatmap_config;
    std::optional<osr::foundation::data::module::v1::EvaluationOverrides> evaluation_overrides;

    [[nodiscard]] bool was_migrated() const;
};
// A new member goes into this list as well as into the struct, otherwise code that walks the
// described members passes over it.
BOOST_DESCRIBE_STRUCT(MiravexAssayData, (),
                      (derived_version, common, protocol, fitting_parameters, endpoint, kinetic, heatmap_config, evaluation_overrides))

} // namespace data::assay::miravex::v4

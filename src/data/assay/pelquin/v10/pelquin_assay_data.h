#pragma once

// Stored Pelquin assay, version 10 (the latest): adds the user's evaluation overrides. The labels,
// readouts, readings and the kinetic result are tables of the common record (PelquinAssay).

#include "data/protocol/pelquin/v9/pelquin_protocol_data.h"
#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/module/v1/evaluation_overrides.h"
#include "foundation/data/module/v2/fitting_parameters.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::assay::pelquin::v10 {

struct PelquinAssayData {
    osr::foundation::json::Literal<"10"> derived_version;
    osr::foundation::data::common::v1::CommonAssayDataField common;
    protocol::pelquin::v9::PelquinProtocolData protocol;
    std::optional<osr::foundation::data::module::v2::FittingParameters> fitting_parameters;
    std::optional<osr::foundation::data::module::v1::EvaluationOverrides> evaluation_overrides;
    // Not stored: the migration dropped readings it could not place, so the older stored form is
    // kept rather than written back without them.
    bool keep_stored_form = false;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(PelquinAssayData, (), (derived_version, common, protocol, fitting_parameters,
                                             evaluation_overrides))

} // namespace data::assay::pelquin::v10

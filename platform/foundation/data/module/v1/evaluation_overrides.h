#pragma once

// The user's changes to how one assay is evaluated; an absent member leaves the protocol's setting.

#include "foundation/data/module/v1/fitting_weight_mode.h"
#include "foundation/data/module/v2/fitting_algorithm.h"
#include "foundation/data/module/v2/fitting_parameter.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace osr::foundation::data::module::v1 {

// The user's name for a result row, matched by component id and/or component index.
struct NameOverride {
    std::optional<boost::uuids::uuid> component_id;
    std::optional<std::uint64_t> component_index;
    std::string name;

    bool operator==(NameOverride const&) const = default;
};
BOOST_DESCRIBE_STRUCT(NameOverride, (), (component_id, component_index, name))

struct EvaluationOverrides {
    std::optional<v2::FittingAlgorithm> fitting_algorithm;
    std::optional<std::vector<v2::FittingParameter>> fitting_parameters;
    std::optional<FittingWeightMode> weight_mode;
    std::optional<bool> force_zero_intercept;
    std::optional<std::vector<std::uint64_t>> excluded_well_indices;
    std::optional<std::vector<NameOverride>> name_overrides;

    bool operator==(EvaluationOverrides const&) const = default;
};
BOOST_DESCRIBE_STRUCT(EvaluationOverrides, (),
                      (fitting_algorithm, fitting_parameters, weight_mode, force_zero_intercept, excluded_well_indices,
                       name_overrides))

} // namespace osr::foundation::data::module::v1

#pragma once

// Curve-fitting settings of a plate protocol, third form: the second set of curve models.

#include "foundation/data/module/v1/fitting_weight_mode.h"
#include "foundation/data/module/v2/fitting_algorithm.h"
#include "foundation/data/module/v2/fitting_parameter.h"
#include "foundation/data/module/v2/regression_config.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <vector>

namespace osr::foundation::data::module::v3 {

struct RegressionConfig {
    boost::uuids::uuid id{};
    std::string urn;
    v2::FittingAlgorithm fitting_algorithm = v2::FittingAlgorithm::None;
    std::vector<v2::FittingParameter> fitting_parameters;
    bool predefined_parameters = false;
    v1::FittingWeightMode weight_mode = v1::FittingWeightMode::Unit;

    bool operator==(RegressionConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(RegressionConfig, (),
                      (id, urn, fitting_algorithm, fitting_parameters, predefined_parameters, weight_mode))

// A second-form setting in this form: the same curve model in the second set.
inline RegressionConfig to_second_curve_set(v2::RegressionConfig const& config)
{
    return {config.id,
            config.urn,
            v2::from_v1_algorithm(config.fitting_algorithm),
            config.fitting_parameters,
            config.predefined_parameters,
            config.weight_mode};
}

} // namespace osr::foundation::data::module::v3

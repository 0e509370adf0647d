#pragma once

// Curve-fitting settings of a plate protocol, second form: adds the weight mode.

#include "foundation/data/module/v1/fitting_algorithm.h"
#include "foundation/data/module/v1/fitting_weight_mode.h"
#include "foundation/data/module/v1/regression_config.h"
#include "foundation/data/module/v2/fitting_parameter.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <vector>

namespace osr::foundation::data::module::v2 {

struct RegressionConfig {
    boost::uuids::uuid id{};
    std::string urn;
    v1::FittingAlgorithm fitting_algorithm = v1::FittingAlgorithm::None;
    std::vector<FittingParameter> fitting_parameters;
    bool predefined_parameters = false;
    v1::FittingWeightMode weight_mode = v1::FittingWeightMode::Unit;

    bool operator==(RegressionConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(RegressionConfig, (),
                      (id, urn, fitting_algorithm, fitting_parameters, predefined_parameters, weight_mode))

// A first-form setting in this form: the first form fitted without weights, which is the unit
// weight mode.
inline RegressionConfig with_unit_weights(v1::RegressionConfig const& config)
{
    return {config.id,
            config.urn,
            config.fitting_algorithm,
            config.fitting_parameters,
            config.predefined_parameters,
            v1::FittingWeightMode::Unit};
}

} // namespace osr::foundation::data::module::v2

#pragma once

// Curve-fitting settings of a plate protocol, first form (no weight mode).

#include "foundation/data/module/v1/fitting_algorithm.h"
#include "foundation/data/module/v2/fitting_parameter.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <vector>

namespace osr::foundation::data::module::v1 {

struct RegressionConfig {
    boost::uuids::uuid id{};
    std::string urn;
    FittingAlgorithm fitting_algorithm = FittingAlgorithm::None;
    std::vector<v2::FittingParameter> fitting_parameters;
    bool predefined_parameters = false; // the curve is given by the parameters, not fitted to standards

    bool operator==(RegressionConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(RegressionConfig, (), (id, urn, fitting_algorithm, fitting_parameters, predefined_parameters))

} // namespace osr::foundation::data::module::v1

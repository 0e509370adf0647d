#pragma once

#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_parameter.h"

#include <vector>

namespace osr::foundation::math {

// The parameters of the curve of `algorithm`, without values or bounds, in the order the curve
// functions take them. Polynomials list their coefficients from the highest power down, so for
// order k (Linear 1, Quadratic 2, Cubic 3) index k is the constant term. Interpolations (P2P,
// Spline, LogLinP2P) and None have no parameters.
std::vector<FittingParameter> parameter_template(FittingAlgorithm algorithm);

} // namespace osr::foundation::math

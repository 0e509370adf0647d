#pragma once

// The curve of fitted (or given) parameters as functions, for plots and for reading concentrations
// off a standard curve. Both are empty when the parameters do not make a curve: a missing or
// non-finite value of a base parameter, interpolation points missing, or the algorithm None. A
// polynomial is computed in the centred form its fit keeps beside its powers of x ("centred_form")
// while that says the same curve as the powers; otherwise (a given curve, a list of an earlier
// release, powers changed since) from the powers.

#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_parameter.h"

#include <functional>
#include <span>

namespace osr::foundation::math {

// y(x). Interpolations give NaN outside the range of their points.
std::function<double(double)> make_image_function(FittingAlgorithm algorithm,
                                                  std::span<FittingParameter const> parameters);

// x(y), the concentration of a measured value: closed form for the logistic curves (NaN outside
// their asymptotes); for polynomials the root on the branch the standards span ("x_min" to "x_max";
// without them the lowest root at or above 0); for interpolations the lowest x whose curve value is
// y, NaN outside the range of the points. NaN wherever the curve gives no value, and for an x below
// 0, which is no concentration; a polynomial's or logistic curve's reading within rounding of its
// value at 0 reads 0. `blank` is what the readings it reads were lowered by: a polynomial given by
// its parameters, which has no standards, judges their rounding by the reading as it was before.
std::function<double(double)> make_inverse_image_function(FittingAlgorithm algorithm,
                                                          std::span<FittingParameter const> parameters,
                                                          double blank = 0.0);

} // namespace osr::foundation::math

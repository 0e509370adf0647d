#pragma once

// The curve-fitting settings between the computing side (the fitter's algorithm and weight mode)
// and the protocol side that documents and the user interface work with.

#include "data/protocol/protocol_enums.h"
#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_parameter.h"
#include "foundation/math/fitting_weight_mode.h"

#include <QString>

#include <optional>
#include <vector>

namespace data::protocol {

// None and every unknown algorithm give NoFitting; the eight methods map one to one.
protocol::FittingMode to_fitting_mode(osr::foundation::math::FittingAlgorithm algorithm);
// NoFitting and every unknown mode give None.
osr::foundation::math::FittingAlgorithm to_fitting_algorithm(protocol::FittingMode mode);

// The translation id of the method's name; an empty text (never null) without a method.
char const* fitting_method_trid(protocol::FittingMode mode);
// The base name of the curve's equation picture ("poly1", "4pl", ...); empty for curves without one.
QString fitting_formula_source(osr::foundation::math::FittingAlgorithm algorithm);

// Unknown values become the unit weights.
protocol::WeightMode to_weight_mode(osr::foundation::math::FittingWeightMode mode);
osr::foundation::math::FittingWeightMode to_math_weight_mode(protocol::WeightMode mode);

// The order of a polynomial curve (Linear 1, Quadratic 2, Cubic 3), which is also the index of its
// constant term in the parameter list; nothing for other curves.
std::optional<unsigned> polynomial_order(osr::foundation::math::FittingAlgorithm algorithm);

// Pins the constant term of a polynomial curve to zero (both bounds 0) or frees it (no bounds).
// Other curves, and lists too short to hold the constant term, are left alone.
void apply_force_zero_intercept(std::vector<osr::foundation::math::FittingParameter>& parameters,
                                osr::foundation::math::FittingAlgorithm algorithm, bool force);

} // namespace data::protocol

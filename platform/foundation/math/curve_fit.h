#pragma once

// Fits the curve of an algorithm to measured points.
//
// Polynomials (Linear, Quadratic, Cubic) and the logistic curves (FourPL y = d + (a - d) / (1 +
// (x/c)^b), FivePL y = d + (a - d) / (1 + (x/c)^b)^g) are weighted least-squares fits: each squared
// residual is multiplied by 1, 1/|y| or 1/y² (a |y| below a millionth of the largest |y| counts as
// that millionth, so a zero standard weighs heavily but finitely). A constraint of the same name
// bounds a parameter; equal bounds fix it. Polynomials are solved exactly (QR, every combination of
// active bounds); logistic curves by Levenberg-Marquardt from several starts, increasing and
// decreasing alike. The fitted list is the algorithm's parameter template with values and the
// constraints' bounds, and the Internal parameters "x_min" and "x_max", the range of the standards,
// over which the inverse reads the curve's size and which picks a polynomial's branch of it;
// polynomials add "centred_form", the curve in the centred form it was solved in ({centre,
// half-width, coefficients of s^0, s^1, ...} with s = (x - centre) / half-width), which the curve
// functions use: powers of x far from zero and close together cancel each other to the last digit.
//
// The interpolations (P2P, LogLinP2P, Spline) average the y of equal x and return the Internal
// parameters "x" and "y" holding the points in ascending x; LogLinP2P leaves out x <= 0.
//
// Too few points for the free parameters, NaN or infinite coordinates, points that do not
// determine the curve (all x equal), negative x for a logistic curve, contradictory constraints or
// a fit that does not converge give the reason instead, as its kind and a message for the log.

#include "foundation/math/fit_error.h"
#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_options.h"
#include "foundation/math/fitting_parameter.h"
#include "foundation/math/point2d.h"

#include <expected>
#include <span>
#include <vector>

namespace osr::foundation::math {

std::expected<std::vector<FittingParameter>, FitError> fit_curve(std::span<Point2D const> samples,
                                                                 FittingAlgorithm algorithm,
                                                                 FittingOptions const& options,
                                                                 std::span<FittingParameter const> constraints);

} // namespace osr::foundation::math

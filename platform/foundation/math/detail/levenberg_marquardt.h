#pragma once

// A Levenberg-Marquardt least-squares minimiser for small problems (a handful of parameters) with
// box bounds. Bounds are kept by projecting each step; a parameter on a bound that the gradient
// pushes outward sits out the step.

#include <Eigen/Core>

#include <functional>

namespace osr::foundation::math::detail {

using Vector = Eigen::VectorXd;
using Matrix = Eigen::MatrixXd;

// Fills the residuals (and, when the pointer is set, their Jacobian) at the parameters.
using ResidualFunction = std::function<void(Vector const& parameters, Vector& residuals, Matrix* jacobian)>;

struct MinimizeResult {
    Vector parameters;
    double cost = 0.0; // half the sum of squared residuals
    bool converged = false;
    int iterations = 0;
};

// `lower` and `upper` may hold infinities; a parameter with lower == upper stays where it is.
MinimizeResult minimize(ResidualFunction const& residuals, std::size_t residual_count, Vector start,
                        Vector const& lower, Vector const& upper);

} // namespace osr::foundation::math::detail

#pragma once

// A Levenberg-Marquardt least-squares minimiser for small problems (a handful of parameters) with
// box bounds. Bounds are kept by projecting each step; a parameter on a bound that the gradient
// pushes outward sits out the step.

#include <Eigen/Core>

#include <functional>

namespace osr::foundation::math::detail {

// At most this many parameters: small fixed-capacity matrices keep the iterations free of allocations.
inline constexpr int max_parameters = 5;

// When the minimiser stops: after this many iterations, or converged once a step lowers the cost
// by no more than cost_tolerance of it, or moves the parameters by no more than step_tolerance of
// their norm. The baseline benchmark gives another minimiser the same rules.
inline constexpr int max_iterations = 300;
inline constexpr double cost_tolerance = 1e-15;
inline constexpr double step_tolerance = 1e-13;

using Vector = Eigen::Matrix<double, Eigen::Dynamic, 1, 0, max_parameters, 1>;
using Residuals = Eigen::VectorXd;
using Jacobian = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, Eigen::Dynamic, max_parameters>;
using Square = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, max_parameters, max_parameters>;

// Fills the residuals (and, when the pointer is set, their Jacobian) at the parameters.
using ResidualFunction = std::function<void(Vector const& parameters, Residuals& residuals, Jacobian* jacobian)>;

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

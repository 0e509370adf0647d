/*
 * Minimises half the sum of squared residuals by damped Gauss-Newton steps kept inside the bounds.
 * Each iteration builds the gradient and the normal matrix from the current Jacobian, solves for a
 * step, projects it and tries it. An accepted step replaces parameters, residuals and Jacobian
 * together and adapts the damping. A rejected one leaves them alone and only raises the damping,
 * so that the next try is shorter.
 */
#include "foundation/math/detail/levenberg_marquardt.h"

#include <Eigen/Cholesky>

#include <algorithm>
#include <cmath>

namespace osr::foundation::math::detail {

namespace {

Vector project(Vector parameters, Vector const& lower, Vector const& upper)
{
    return parameters.cwiseMax(lower).cwiseMin(upper);
}

double cost_of(Residuals const& residuals)
{
    return 0.5 * residuals.squaredNorm();
}

} // namespace

MinimizeResult minimize(ResidualFunction const& residual_function, std::size_t residual_count, Vector start,
                        Vector const& lower, Vector const& upper)
{
    auto const size = start.size();
    MinimizeResult result{.parameters = project(std::move(start), lower, upper), .cost = 0.0, .converged = false,
                          .iterations = 0};
    Residuals residuals(static_cast<Eigen::Index>(residual_count));
    Residuals trial_residuals(static_cast<Eigen::Index>(residual_count));
    Jacobian jacobian(static_cast<Eigen::Index>(residual_count), size);
    residual_function(result.parameters, residuals, &jacobian);
    result.cost = cost_of(residuals);
    // A start without a finite cost is returned as it is, with converged false and no iterations.
    if (!std::isfinite(result.cost))
        return result;

    // Negative means not yet set: the first iteration scales it to the normal matrix.
    double damping = -1.0;
    double growth = 2.0;
    for (int iteration = 0; iteration < max_iterations; ++iteration) {
        result.iterations = iteration + 1;
        Vector const gradient = jacobian.transpose() * residuals;
        Square const normal = jacobian.transpose() * jacobian;
        // Parameters that are fixed, or on a bound the gradient pushes beyond, sit out this step.
        Eigen::Array<bool, Eigen::Dynamic, 1> active(size);
        for (Eigen::Index i = 0; i < size; ++i) {
            auto const& value = result.parameters[i];
            auto const pinned = lower[i] == upper[i];
            auto const outward = (value <= lower[i] && gradient[i] > 0.0) || (value >= upper[i] && gradient[i] < 0.0);
            active[i] = !pinned && !outward;
        }
        // The tiny floor keeps the damping above 0, as later changes only multiply it.
        if (damping < 0.0)
            damping = 1e-3 * std::max(normal.diagonal().maxCoeff(), 1e-300);
        if (result.cost == 0.0 || gradient.cwiseAbs().maxCoeff() == 0.0) {
            result.converged = true;
            return result;
        }
        // Marquardt's scaling: damp each parameter by its own curvature.
        Square system = normal;
        for (Eigen::Index i = 0; i < size; ++i) {
            // A unit row with 0 on the right gives this parameter a step of 0 and takes it out of
            // the equations of the others.
            if (!active[i]) {
                system.row(i).setZero();
                system.col(i).setZero();
                system(i, i) = 1.0;
            } else {
                // The floor keeps the diagonal above 0 for a parameter that no residual currently
                // reacts to.
                system(i, i) += damping * std::max(normal(i, i), 1e-12 * normal.diagonal().maxCoeff());
            }
        }
        Vector right = -gradient;
        for (Eigen::Index i = 0; i < size; ++i) {
            if (!active[i])
                right[i] = 0.0;
        }
        Vector const step = system.ldlt().solve(right);
        Vector const trial = project(result.parameters + step, lower, upper);
        Vector const taken = trial - result.parameters;
        residual_function(trial, trial_residuals, nullptr);
        auto const trial_cost = cost_of(trial_residuals);
        // Predicted from the step as projected, since that is the one whose cost was measured.
        auto const predicted = -(gradient.dot(taken) + 0.5 * taken.dot(normal * taken));
        if (std::isfinite(trial_cost) && trial_cost < result.cost) {
            auto const ratio = predicted > 0.0 ? (result.cost - trial_cost) / predicted : 1.0;
            result.parameters = trial;
            auto const improvement = result.cost - trial_cost;
            result.cost = trial_cost;
            residual_function(result.parameters, residuals, &jacobian);
            // A ratio of 1 cuts the damping to a third, 0.5 leaves it as it is, and one near 0
            // almost doubles it.
            damping *= std::max(1.0 / 3.0, 1.0 - std::pow(2.0 * ratio - 1.0, 3));
            growth = 2.0;
            auto const small_step = taken.norm() <= step_tolerance * (result.parameters.norm() + step_tolerance);
            if (small_step || improvement <= cost_tolerance * result.cost) {
                result.converged = true;
                return result;
            }
        } else {
            // Growth doubles with each rejection in a row, so three of them multiply the damping
            // by 2·4·8 = 64.
            damping *= growth;
            growth *= 2.0;
            // No step lowers the cost any more: a minimum within the precision of doubles.
            if (damping > 1e16 || taken.norm() <= step_tolerance * (result.parameters.norm() + step_tolerance)) {
                result.converged = true;
                return result;
            }
        }
    }
    // The iterations are used up: the best parameters so far go back with converged still false.
    return result;
}

} // namespace osr::foundation::math::detail

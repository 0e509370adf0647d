#include "foundation/math/curve_fit.h"

#include "foundation/math/detail/levenberg_marquardt.h"
#include "foundation/math/detail/logistic_curve.h"
#include "foundation/math/non_finite.h"
#include "foundation/math/parameter_template.h"

#include <Eigen/QR>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ranges>

namespace osr::foundation::math {

namespace {

using Matrix = Eigen::MatrixXd;
using DataVector = Eigen::VectorXd;
using detail::Vector;
using Fitted = std::expected<std::vector<FittingParameter>, FitError>;

// The points of a fit with the square roots of their weights.
struct WeightedPoints {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> root_weight;
};

WeightedPoints weighted(std::span<Point2D const> samples, FittingWeightMode mode)
{
    WeightedPoints points;
    double largest = 0.0;
    for (auto const& point : samples) {
        points.x.push_back(point.x);
        points.y.push_back(point.y);
        largest = std::max(largest, std::abs(point.y));
    }
    auto const floor = largest > 0.0 ? largest * 1e-6 : 1.0;
    for (auto const y : points.y) {
        auto const size = std::max(std::abs(y), floor);
        switch (mode) {
        case FittingWeightMode::InverseY: points.root_weight.push_back(1.0 / std::sqrt(size)); break;
        case FittingWeightMode::InverseYSquared: points.root_weight.push_back(1.0 / size); break;
        case FittingWeightMode::Unit: points.root_weight.push_back(1.0); break;
        }
    }
    return points;
}

// The bounds of each parameter of the template, from the constraint of the same name.
struct Bounds {
    std::vector<double> lower;
    std::vector<double> upper;
    [[nodiscard]] bool fixed(std::size_t i) const { return lower[i] == upper[i]; }
    [[nodiscard]] std::size_t free_count() const
    {
        std::size_t count = 0;
        for (std::size_t i = 0; i < lower.size(); ++i)
            count += fixed(i) ? 0 : 1;
        return count;
    }
};

FittingParameter const* constraint_named(std::span<FittingParameter const> constraints, std::string const& name)
{
    auto const found = std::ranges::find(constraints, name, &FittingParameter::name);
    return found == constraints.end() ? nullptr : &*found;
}

std::expected<Bounds, FitError> bounds_of(std::vector<FittingParameter> const& parameters,
                                             std::span<FittingParameter const> constraints)
{
    Bounds bounds;
    for (auto const& parameter : parameters) {
        auto const* constraint = constraint_named(constraints, parameter.name);
        auto const lower = constraint && constraint->lower_bound ? *constraint->lower_bound : -infinity;
        auto const upper = constraint && constraint->upper_bound ? *constraint->upper_bound : infinity;
        if (std::isnan(lower) || std::isnan(upper) || lower > upper || lower == infinity || upper == -infinity)
            return std::unexpected(FitError{FitFailure::ContradictoryBounds,
                                            fmt::format("the bounds of {} contradict each other", parameter.name)});
        bounds.lower.push_back(lower);
        bounds.upper.push_back(upper);
    }
    return bounds;
}

// The template with the fitted values and the constraints' bounds.
std::vector<FittingParameter> with_values(std::vector<FittingParameter> parameters, std::vector<double> const& values,
                                          std::span<FittingParameter const> constraints)
{
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        parameters[i].value = values[i];
        if (auto const* constraint = constraint_named(constraints, parameters[i].name)) {
            parameters[i].lower_bound = constraint->lower_bound;
            parameters[i].upper_bound = constraint->upper_bound;
        }
    }
    return parameters;
}

FittingParameter internal(std::string name, FittingParameter::Value value, FittingParameter::Axis axis)
{
    return FittingParameter{.name = std::move(name), .type = FittingParameter::Type::Internal, .axis = axis,
                            .value = std::move(value), .lower_bound = std::nullopt, .upper_bound = std::nullopt};
}

std::size_t distinct_count(std::vector<double> values)
{
    std::ranges::sort(values);
    return static_cast<std::size_t>(std::ranges::distance(values.begin(), std::ranges::unique(values).begin()));
}

// --- Polynomials -----------------------------------------------------------------------------

// The least-squares solution with parameters in `at_bound` held at `held`; the free ones must lie
// within their bounds. Returns the solution and its weighted sum of squares.
std::optional<std::pair<DataVector, double>> solve_polynomial(Matrix const& design, DataVector const& target,
                                                          std::vector<int> const& state, Bounds const& bounds)
{
    auto const count = design.cols();
    DataVector solution(count);
    std::vector<Eigen::Index> free;
    DataVector rest = target;
    for (Eigen::Index j = 0; j < count; ++j) {
        auto const s = state[static_cast<std::size_t>(j)];
        if (s == 0) {
            free.push_back(j);
            continue;
        }
        solution[j] = s < 0 ? bounds.lower[static_cast<std::size_t>(j)] : bounds.upper[static_cast<std::size_t>(j)];
        rest -= design.col(j) * solution[j];
    }
    if (!free.empty()) {
        Matrix reduced(design.rows(), static_cast<Eigen::Index>(free.size()));
        for (std::size_t k = 0; k < free.size(); ++k)
            reduced.col(static_cast<Eigen::Index>(k)) = design.col(free[k]);
        Eigen::ColPivHouseholderQR<Matrix> qr(reduced);
        qr.setThreshold(1e-12);
        if (qr.rank() < static_cast<Eigen::Index>(free.size()))
            return std::nullopt;
        DataVector const values = qr.solve(rest);
        for (std::size_t k = 0; k < free.size(); ++k) {
            auto const j = static_cast<std::size_t>(free[k]);
            auto const value = values[static_cast<Eigen::Index>(k)];
            auto const slack = 1e-12 * std::max(1.0, std::abs(value));
            if (value < bounds.lower[j] - slack || value > bounds.upper[j] + slack)
                return std::nullopt;
            solution[free[k]] = std::clamp(value, bounds.lower[j], bounds.upper[j]);
        }
    }
    return std::pair{solution, (design * solution - target).squaredNorm()};
}

// Bounded linear least squares is convex: the best feasible solution over every combination of
// active bounds (at most 3^4) is the minimum.
Fitted fit_polynomial(WeightedPoints const& points, FittingAlgorithm algorithm,
                      std::span<FittingParameter const> constraints)
{
    auto parameters = parameter_template(algorithm);
    auto const count = parameters.size();
    auto bounds = bounds_of(parameters, constraints);
    if (!bounds)
        return std::unexpected(bounds.error());
    if (points.x.size() < bounds->free_count())
        return std::unexpected(FitError{FitFailure::TooFewPoints,
                                        fmt::format("{} points are too few for {} free parameters", points.x.size(),
                                                    bounds->free_count())});
    // Columns of powers of x / scale keep the system well conditioned; the bounds follow the scale.
    double scale = 0.0;
    for (auto const x : points.x)
        scale = std::max(scale, std::abs(x));
    if (scale == 0.0)
        scale = 1.0;
    auto const n = static_cast<Eigen::Index>(points.x.size());
    Matrix design(n, static_cast<Eigen::Index>(count));
    DataVector target(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        auto const t = points.x[static_cast<std::size_t>(i)] / scale;
        auto const w = points.root_weight[static_cast<std::size_t>(i)];
        double power = 1.0;
        for (std::size_t j = count; j-- > 0;) {
            design(i, static_cast<Eigen::Index>(j)) = power * w;
            power *= t;
        }
        target[i] = points.y[static_cast<std::size_t>(i)] * w;
    }
    std::vector<double> factor(count);
    for (std::size_t j = 0; j < count; ++j) {
        factor[j] = std::pow(scale, static_cast<double>(count - 1 - j));
        bounds->lower[j] *= factor[j];
        bounds->upper[j] *= factor[j];
    }

    std::optional<std::pair<DataVector, double>> best;
    std::vector<int> state(count, 0);
    auto const next_state = [&]() {
        for (std::size_t j = 0; j < count; ++j) {
            if (bounds->fixed(j)) {
                state[j] = -1;
                continue;
            }
            // free -> at lower (if finite) -> at upper (if finite) -> carry
            if (state[j] == 0 && std::isfinite(bounds->lower[j])) {
                state[j] = -1;
                return true;
            }
            if (state[j] <= 0 && std::isfinite(bounds->upper[j])) {
                state[j] = 1;
                return true;
            }
            state[j] = 0;
        }
        return false;
    };
    for (std::size_t j = 0; j < count; ++j)
        state[j] = bounds->fixed(j) ? -1 : 0;
    do {
        auto const solution = solve_polynomial(design, target, state, *bounds);
        if (solution && (!best || solution->second < best->second))
            best = solution;
    } while (next_state());
    if (!best)
        return std::unexpected(
            FitError{FitFailure::Undetermined, "the points do not determine the curve (too few distinct x)"});

    std::vector<double> values(count);
    for (std::size_t j = 0; j < count; ++j)
        values[j] = best->first[static_cast<Eigen::Index>(j)] / factor[j];
    auto fitted = with_values(std::move(parameters), values, constraints);
    auto const [low, high] = std::ranges::minmax(points.x);
    fitted.push_back(internal("x_min", low, FittingParameter::Axis::XAxis));
    fitted.push_back(internal("x_max", high, FittingParameter::Axis::XAxis));
    return fitted;
}

// --- Logistic curves -------------------------------------------------------------------------

// Parameters are searched as a, b, ln c, d (and ln g), so that c and g stay positive and c may span
// decades.
struct LogisticProblem {
    WeightedPoints const& points;
    std::vector<double> const& log_x;
    bool five = false;

    [[nodiscard]] detail::LogisticParameters curve(Vector const& theta) const
    {
        return {.a = theta[0], .b = theta[1], .c = std::exp(theta[2]), .d = theta[3],
                .g = five ? std::exp(theta[4]) : 1.0};
    }

    void operator()(Vector const& theta, detail::Residuals& residuals, detail::Jacobian* jacobian) const
    {
        auto const p = curve(theta);
        detail::LogisticGradient gradient;
        for (std::size_t i = 0; i < points.x.size(); ++i) {
            auto const row = static_cast<Eigen::Index>(i);
            auto const w = points.root_weight[i];
            auto const y = detail::logistic_value_at_log(p, points.x[i], log_x[i], jacobian ? &gradient : nullptr);
            residuals[row] = w * (y - points.y[i]);
            if (jacobian == nullptr)
                continue;
            (*jacobian)(row, 0) = w * gradient.a;
            (*jacobian)(row, 1) = w * gradient.b;
            (*jacobian)(row, 2) = w * gradient.log_c;
            (*jacobian)(row, 3) = w * gradient.d;
            if (five)
                (*jacobian)(row, 4) = w * gradient.log_g;
        }
    }
};

double log_bound(double bound)
{
    return bound > 0.0 ? std::log(bound) : -infinity;
}

// A starting point from the data: asymptotes a little beyond the lowest and highest x's responses,
// slope and middle from a straight line through the linearised points.
Vector logistic_start(WeightedPoints const& points, bool five)
{
    std::vector<std::size_t> order(points.x.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::ranges::sort(order, {}, [&](std::size_t i) { return points.x[i]; });
    auto const [low_y, high_y] = std::ranges::minmax(points.y);
    auto const span = high_y - low_y;
    auto const increasing = points.y[order.back()] >= points.y[order.front()];
    auto const a = increasing ? low_y - 0.05 * span : high_y + 0.05 * span;
    auto const d = increasing ? high_y + 0.05 * span : low_y - 0.05 * span;
    // ln((a - y) / (y - d)) = b·ln x - b·ln c
    double sx = 0.0, sz = 0.0, sxx = 0.0, sxz = 0.0, count = 0.0, slog = 0.0, positive = 0.0;
    for (std::size_t i = 0; i < points.x.size(); ++i) {
        if (!(points.x[i] > 0.0))
            continue;
        auto const lx = std::log(points.x[i]);
        slog += lx;
        positive += 1.0;
        auto const ratio = (a - points.y[i]) / (points.y[i] - d);
        if (!(ratio > 0.0) || !std::isfinite(ratio))
            continue;
        auto const z = std::log(ratio);
        sx += lx;
        sz += z;
        sxx += lx * lx;
        sxz += lx * z;
        count += 1.0;
    }
    double b = 1.0;
    double log_c = positive > 0.0 ? slog / positive : 0.0;
    auto const denominator = count * sxx - sx * sx;
    if (count >= 2.0 && denominator > 0.0) {
        auto const slope = (count * sxz - sx * sz) / denominator;
        auto const intercept = (sz - slope * sx) / count;
        if (slope != 0.0 && std::isfinite(slope)) {
            b = slope;
            log_c = -intercept / slope;
        }
    }
    Vector start = Vector::Zero(five ? 5 : 4);
    start.head(4) << a, b, log_c, d;
    return start;
}

Fitted fit_logistic(WeightedPoints const& points, FittingAlgorithm algorithm,
                    std::span<FittingParameter const> constraints)
{
    auto parameters = parameter_template(algorithm);
    auto const five = algorithm == FittingAlgorithm::FivePL;
    auto bounds = bounds_of(parameters, constraints);
    if (!bounds)
        return std::unexpected(bounds.error());
    if (std::ranges::any_of(points.x, [](double x) { return x < 0.0; }))
        return std::unexpected(
            FitError{FitFailure::NegativeConcentration, "a logistic curve needs concentrations of at least 0"});
    auto const free = bounds->free_count();
    if (points.x.size() < free || distinct_count(points.x) < std::min<std::size_t>(free, 4))
        return std::unexpected(FitError{FitFailure::TooFewPoints,
                                        fmt::format("{} points at {} concentrations are too few for {} free parameters",
                                                    points.x.size(), distinct_count(points.x), free)});
    auto const [low_y, high_y] = std::ranges::minmax(points.y);
    if (low_y == high_y)
        return std::unexpected(FitError{FitFailure::FlatResponse, "the standards all give the same response"});
    if ((bounds->fixed(2) && !(bounds->lower[2] > 0.0)) || (five && bounds->fixed(4) && !(bounds->lower[4] > 0.0))
        || !(bounds->upper[2] > 0.0) || (five && !(bounds->upper[4] > 0.0)))
        return std::unexpected(FitError{FitFailure::ContradictoryBounds, "c and g must be allowed positive values"});

    auto const size = static_cast<Eigen::Index>(parameters.size());
    Vector lower(size);
    Vector upper(size);
    for (Eigen::Index i = 0; i < size; ++i) {
        auto const j = static_cast<std::size_t>(i);
        auto const logarithmic = i == 2 || i == 4;
        lower[i] = logarithmic ? log_bound(bounds->lower[j]) : bounds->lower[j];
        upper[i] = logarithmic ? std::log(bounds->upper[j]) : bounds->upper[j];
    }

    std::vector<double> log_x;
    for (auto const x : points.x)
        log_x.push_back(x > 0.0 ? std::log(x) : -infinity);
    LogisticProblem const four_problem{.points = points, .log_x = log_x, .five = false};
    LogisticProblem const five_problem{.points = points, .log_x = log_x, .five = true};
    auto const start = logistic_start(points, five);
    std::optional<detail::MinimizeResult> best;
    auto const keep_better = [&best](detail::MinimizeResult result) {
        if (!result.converged || !result.parameters.allFinite() || !std::isfinite(result.cost))
            return;
        if (!best || result.cost < best->cost)
            best = std::move(result);
    };
    if (!five) {
        // Both slopes give the same family of curves: one start from the data covers increasing
        // and decreasing shapes.
        keep_better(detail::minimize(four_problem, points.x.size(), start, lower, upper));
    } else {
        // The symmetric curve first; then the asymmetry from it and from its mirror image (a and d
        // swapped, the other slope), which are the same curve for g = 1 but lead to different
        // asymmetric ones.
        auto const four = detail::minimize(four_problem, points.x.size(), start.head(4), lower.head(4), upper.head(4));
        Vector first = start;
        if (four.converged)
            first.head(4) = four.parameters;
        Vector mirrored = first;
        mirrored[0] = first[3];
        mirrored[1] = -first[1];
        mirrored[3] = first[0];
        for (auto const& candidate : {first, mirrored})
            keep_better(detail::minimize(five_problem, points.x.size(), candidate, lower, upper));
    }
    if (!best)
        return std::unexpected(FitError{FitFailure::NotConverged, "the fit did not converge"});

    auto const& theta = best->parameters;
    std::vector<double> values{theta[0], theta[1], std::exp(theta[2]), theta[3]};
    if (five)
        values.push_back(std::exp(theta[4]));
    // A four-parameter curve has two equal forms; report the one with a the response at x = 0.
    auto const unbounded = [&](std::size_t j) { return std::isinf(bounds->lower[j]) && std::isinf(bounds->upper[j]); };
    if (!five && values[1] < 0.0 && unbounded(0) && unbounded(1) && unbounded(3)) {
        std::swap(values[0], values[3]);
        values[1] = -values[1];
    }
    if (!std::ranges::all_of(values, [](double v) { return std::isfinite(v); }))
        return std::unexpected(FitError{FitFailure::NotConverged, "the fit ran away to infinite parameters"});
    return with_values(std::move(parameters), values, constraints);
}

// --- Interpolations --------------------------------------------------------------------------

Fitted interpolation_points(std::span<Point2D const> samples, FittingAlgorithm algorithm)
{
    // Equal x are averaged.
    std::map<double, std::pair<double, int>> by_x;
    for (auto const& point : samples) {
        if (algorithm == FittingAlgorithm::LogLinP2P && !(point.x > 0.0))
            continue;
        auto& [sum, count] = by_x[point.x];
        sum += point.y;
        ++count;
    }
    if (by_x.size() < 2)
        return std::unexpected(FitError{
            FitFailure::TooFewPoints, fmt::format("{} distinct concentrations are too few to interpolate", by_x.size())});
    std::vector<double> x;
    std::vector<double> y;
    for (auto const& [at, sum_count] : by_x) {
        x.push_back(at);
        y.push_back(sum_count.first / sum_count.second);
    }
    return std::vector<FittingParameter>{internal("x", std::move(x), FittingParameter::Axis::XAxis),
                                         internal("y", std::move(y), FittingParameter::Axis::YAxis)};
}

} // namespace

std::expected<std::vector<FittingParameter>, FitError> fit_curve(std::span<Point2D const> samples,
                                                                 FittingAlgorithm algorithm,
                                                                 FittingOptions const& options,
                                                                 std::span<FittingParameter const> constraints)
{
    if (std::ranges::any_of(samples, [](Point2D const& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); }))
        return std::unexpected(FitError{FitFailure::NotFinite, "a point is not a finite number"});
    switch (algorithm) {
    case FittingAlgorithm::Linear:
    case FittingAlgorithm::Quadratic:
    case FittingAlgorithm::Cubic:
        return fit_polynomial(weighted(samples, options.weight_mode), algorithm, constraints);
    case FittingAlgorithm::FourPL:
    case FittingAlgorithm::FivePL:
        return fit_logistic(weighted(samples, options.weight_mode), algorithm, constraints);
    case FittingAlgorithm::P2P:
    case FittingAlgorithm::Spline:
    case FittingAlgorithm::LogLinP2P:
        return interpolation_points(samples, algorithm);
    case FittingAlgorithm::None:
        break;
    }
    return std::unexpected(
        FitError{FitFailure::NoCurve, fmt::format("no curve is fitted for the algorithm {}", algorithm)});
}

} // namespace osr::foundation::math

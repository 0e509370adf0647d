#include "foundation/math/curve_fit.h"

#include "foundation/math/detail/centred_polynomial.h"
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

// The range of the standards' concentrations, which the curve's inverse reads the curve's size over.
void add_standards_range(std::vector<FittingParameter>& fitted, std::vector<double> const& x)
{
    auto const [low, high] = std::ranges::minmax(x);
    fitted.push_back(internal("x_min", low, FittingParameter::Axis::XAxis));
    fitted.push_back(internal("x_max", high, FittingParameter::Axis::XAxis));
}

std::size_t distinct_count(std::vector<double> values)
{
    std::ranges::sort(values);
    return static_cast<std::size_t>(std::ranges::distance(values.begin(), std::ranges::unique(values).begin()));
}

bool single_concentration(std::span<Point2D const> samples)
{
    return std::ranges::all_of(samples, [first = samples.front().x](Point2D const& p) { return p.x == first; });
}

// --- Polynomials -----------------------------------------------------------------------------

// The design is written in s = (x - centre) / half_width, which keeps its columns apart wherever
// the standards lie (1e5..1e6 as well as 0..1); the basis turns coefficients of powers of s into
// those of powers of x, both lowest power first.
using detail::PolynomialBasis;

// A solution in both forms, lowest power first, with its weighted sum of squares.
struct PolynomialSolution {
    DataVector powers;
    DataVector centred;
    double sum_of_squares = 0.0;
};

// The least-squares solution with the parameters of `state` other than 0 held at their lower (-1)
// or upper (1) bound; the free ones must lie within their bounds. The powers are in template order
// (the highest first). Held coefficients of x are linear conditions on the coefficients of s, so
// the solution is sought in their null space.
std::optional<PolynomialSolution> solve_polynomial(Matrix const& design, DataVector const& target,
                                                   PolynomialBasis const& basis, std::vector<int> const& state,
                                                   Bounds const& bounds)
{
    auto const count = design.cols();
    // Parameter i of the template is the coefficient of x^(count - 1 - i).
    auto const power_of = [count](std::size_t i) { return count - 1 - static_cast<Eigen::Index>(i); };
    std::vector<std::size_t> held;
    for (std::size_t i = 0; i < state.size(); ++i)
        if (state[i] != 0)
            held.push_back(i);
    auto const held_count = static_cast<Eigen::Index>(held.size());
    Matrix conditions(held_count, count);
    DataVector values(held_count);
    for (Eigen::Index r = 0; r < held_count; ++r) {
        auto const i = held[static_cast<std::size_t>(r)];
        auto const value = state[i] < 0 ? bounds.lower[i] : bounds.upper[i];
        auto const row = basis.to_power.row(power_of(i));
        auto const norm = row.norm();
        conditions.row(r) = row / norm;
        values[r] = value / norm;
    }
    DataVector solution = DataVector::Zero(count);
    Matrix free_space = Matrix::Identity(count, count);
    if (held_count > 0) {
        Eigen::HouseholderQR<Matrix> qr(conditions.transpose());
        Matrix const q = qr.householderQ();
        Matrix const r = qr.matrixQR().topRows(held_count).triangularView<Eigen::Upper>();
        if ((r.diagonal().array().abs() < 1e-12).any())
            return std::nullopt;
        DataVector const w = r.transpose().triangularView<Eigen::Lower>().solve(values);
        solution = q.leftCols(held_count) * w;
        free_space = q.rightCols(count - held_count);
    }
    if (free_space.cols() > 0) {
        Matrix const reduced = design * free_space;
        Eigen::ColPivHouseholderQR<Matrix> qr(reduced);
        qr.setThreshold(1e-12);
        if (qr.rank() < reduced.cols())
            return std::nullopt;
        solution += free_space * qr.solve(DataVector(target - design * solution));
    }
    DataVector coefficients(count);
    DataVector const powers = basis.to_power * solution;
    for (std::size_t i = 0; i < state.size(); ++i) {
        auto const value = powers[power_of(i)];
        auto const slack = 1e-12 * std::max(1.0, std::abs(value));
        if (state[i] == 0 && (value < bounds.lower[i] - slack || value > bounds.upper[i] + slack))
            return std::nullopt;
        auto const held_value = state[i] < 0 ? bounds.lower[i] : bounds.upper[i];
        coefficients[static_cast<Eigen::Index>(i)] =
            state[i] == 0 ? std::clamp(value, bounds.lower[i], bounds.upper[i]) : held_value;
    }
    return PolynomialSolution{coefficients, solution, (design * solution - target).squaredNorm()};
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
    auto const [low, high] = std::ranges::minmax(points.x);
    auto const centre = low / 2.0 + high / 2.0;
    auto const half_width = high > low ? high / 2.0 - low / 2.0 : 1.0;
    PolynomialBasis const basis(count, centre, half_width);
    auto const n = static_cast<Eigen::Index>(points.x.size());
    Matrix design(n, static_cast<Eigen::Index>(count));
    DataVector target(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        auto const s = (points.x[static_cast<std::size_t>(i)] - centre) / half_width;
        auto const w = points.root_weight[static_cast<std::size_t>(i)];
        double power = w;
        for (Eigen::Index k = 0; k < design.cols(); ++k) {
            design(i, k) = power;
            power *= s;
        }
        target[i] = points.y[static_cast<std::size_t>(i)] * w;
    }

    std::optional<PolynomialSolution> best;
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
        auto const solution = solve_polynomial(design, target, basis, state, *bounds);
        if (solution && (!best || solution->sum_of_squares < best->sum_of_squares))
            best = solution;
    } while (next_state());
    if (!best)
        return std::unexpected(
            FitError{FitFailure::Undetermined, "the points do not determine the curve (too few distinct x)"});

    std::vector<double> values(best->powers.begin(), best->powers.end());
    auto fitted = with_values(std::move(parameters), values, constraints);
    add_standards_range(fitted, points.x);
    fitted.push_back(internal(detail::centred_form_name,
                              detail::CentredPolynomial::centred_form(
                                  centre, half_width, std::span<double const>(best->centred.data(), best->centred.size())),
                              FittingParameter::Axis::NoAxis));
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
            auto const y = detail::logistic_value_at_log(p, theta[2], points.x[i], log_x[i],
                                                         jacobian ? &gradient : nullptr, five);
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

// The same curves with a and d, in which the curve is linear, solved exactly for every shape (b,
// ln c, ln g): the residual of a heavily weighted point (a zero standard under 1/y² weights) then
// no longer bends the search into a narrow valley that Levenberg-Marquardt crawls along. The
// Jacobian is Kaufman's: the shape derivatives projected off the span of the linear columns.
struct ProjectedLogisticProblem {
    WeightedPoints const& points;
    std::vector<double> const& log_x;
    bool five = false;

    // a and d of the shape, by weighted least squares; none when the shape does not determine them.
    [[nodiscard]] std::optional<std::pair<double, double>> linear_part(Vector const& shape) const
    {
        auto const n = static_cast<Eigen::Index>(points.x.size());
        Matrix columns(n, 2);
        DataVector target(n);
        fill(shape, columns, target, nullptr);
        Eigen::ColPivHouseholderQR<Matrix> qr(columns);
        qr.setThreshold(1e-12);
        if (qr.rank() < 2)
            return std::nullopt;
        DataVector const solution = qr.solve(target);
        return std::pair{solution[0], solution[1]};
    }

    [[nodiscard]] Vector full(Vector const& shape, std::pair<double, double> const& linear) const
    {
        Vector theta(five ? 5 : 4);
        theta[0] = linear.first;
        theta[1] = shape[0];
        theta[2] = shape[1];
        theta[3] = linear.second;
        if (five)
            theta[4] = shape[2];
        return theta;
    }

    void operator()(Vector const& shape, detail::Residuals& residuals, detail::Jacobian* jacobian) const
    {
        auto const n = static_cast<Eigen::Index>(points.x.size());
        Matrix columns(n, 2);
        DataVector target(n);
        Matrix derivatives(n, shape.size());
        fill(shape, columns, target, &derivatives);
        Eigen::HouseholderQR<Matrix> qr(columns);
        DataVector const solution = qr.solve(target);
        residuals = columns * solution - target;
        if (jacobian == nullptr)
            return;
        // The derivatives are by the shape at a = 1, d = 0 and at a = 0, d = 1: scale by (a - d).
        derivatives *= solution[0] - solution[1];
        Matrix const basis = qr.householderQ() * Matrix::Identity(n, 2);
        *jacobian = derivatives - basis * (basis.transpose() * derivatives);
    }

private:
    // Row i: the weighted q and 1 - q, the weighted reading and (when asked) the weighted
    // derivatives of q by b, ln c and ln g.
    void fill(Vector const& shape, Matrix& columns, DataVector& target, Matrix* derivatives) const
    {
        detail::LogisticParameters const p{.a = 1.0, .b = shape[0], .c = std::exp(shape[1]), .d = 0.0,
                                           .g = five ? std::exp(shape[2]) : 1.0};
        detail::LogisticGradient gradient;
        for (std::size_t i = 0; i < points.x.size(); ++i) {
            auto const row = static_cast<Eigen::Index>(i);
            auto const w = points.root_weight[i];
            auto const q = detail::logistic_value_at_log(p, shape[1], points.x[i], log_x[i],
                                                         derivatives ? &gradient : nullptr, five);
            columns(row, 0) = w * q;
            columns(row, 1) = w * (1.0 - q);
            target[row] = w * points.y[i];
            if (derivatives == nullptr)
                continue;
            (*derivatives)(row, 0) = w * gradient.b;
            (*derivatives)(row, 1) = w * gradient.log_c;
            if (five)
                (*derivatives)(row, 2) = w * gradient.log_g;
        }
    }
};

// The minimum from a start reached through the projected problem, as parameters of the whole
// curve; none unless a and d are free.
std::optional<detail::MinimizeResult> minimize_projected(ProjectedLogisticProblem const& projected, Vector const& start,
                                                         Vector const& lower, Vector const& upper)
{
    auto const free = [&](Eigen::Index i) { return std::isinf(lower[i]) && std::isinf(upper[i]); };
    if (!free(0) || !free(3))
        return std::nullopt;
    auto const shape_of = [&](Vector const& theta) {
        Vector shape(theta.size() - 2);
        shape[0] = theta[1];
        shape[1] = theta[2];
        if (theta.size() == 5)
            shape[2] = theta[4];
        return shape;
    };
    auto reduced = detail::minimize(projected, projected.points.x.size(), shape_of(start), shape_of(lower),
                                    shape_of(upper));
    if (!reduced.converged)
        return std::nullopt;
    auto const linear = projected.linear_part(reduced.parameters);
    if (!linear)
        return std::nullopt;
    // The residuals of the shape's minimum are those of the whole curve: its cost is the curve's.
    reduced.parameters = projected.full(reduced.parameters, *linear);
    return reduced;
}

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
    if (points.x.size() < free)
        return std::unexpected(FitError{FitFailure::TooFewPoints,
                                        fmt::format("{} points are too few for {} free parameters", points.x.size(),
                                                    free)});
    // Enough standards, but not at enough concentrations: more of them at the same ones do not help.
    if (distinct_count(points.x) < std::min<std::size_t>(free, 4))
        return std::unexpected(FitError{FitFailure::Undetermined,
                                        fmt::format("{} concentrations are too few for {} free parameters",
                                                    distinct_count(points.x), free)});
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
    // Both slopes give the same family of four-parameter curves: one start from the data covers
    // increasing and decreasing shapes. Where Levenberg-Marquardt does not settle in all parameters
    // (a point weighing a million times the others), the shape alone does.
    ProjectedLogisticProblem const four_projected{.points = points, .log_x = log_x, .five = false};
    auto four = detail::minimize(four_problem, points.x.size(), start.head(4), lower.head(4), upper.head(4));
    auto const stiff = !four.converged;
    if (stiff) {
        if (auto projected = minimize_projected(four_projected, start.head(4), lower.head(4), upper.head(4)))
            four = std::move(*projected);
    }
    if (!five) {
        keep_better(std::move(four));
    } else {
        // The asymmetry from the symmetric curve and from its mirror image (a and d swapped, the
        // other slope), which are the same curve for g = 1 but lead to different asymmetric ones.
        ProjectedLogisticProblem const five_projected{.points = points, .log_x = log_x, .five = true};
        Vector first = start;
        if (four.converged)
            first.head(4) = four.parameters;
        Vector mirrored = first;
        mirrored[0] = first[3];
        mirrored[1] = -first[1];
        mirrored[3] = first[0];
        // Where the symmetric curve needed the shape alone, the whole search stops short as well,
        // though it may call that a minimum: the shape is searched alone too.
        for (auto const& candidate : {first, mirrored}) {
            auto result = detail::minimize(five_problem, points.x.size(), candidate, lower, upper);
            if (!result.converged || stiff) {
                if (auto projected = minimize_projected(five_projected, candidate, lower, upper))
                    keep_better(std::move(*projected));
            }
            keep_better(std::move(result));
        }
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
    auto fitted = with_values(std::move(parameters), values, constraints);
    add_standards_range(fitted, points.x);
    return fitted;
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
    if (algorithm != FittingAlgorithm::None && samples.size() > 1 && single_concentration(samples))
        return std::unexpected(FitError{FitFailure::SingleConcentration,
                                        fmt::format("{} points all lie at one concentration", samples.size())});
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

/*
 * Evaluates curves through given points and finds where such a curve, or a polynomial, takes a
 * given value. Both searches cut the range where the slope is 0 and look for a sign change in each
 * monotone piece, which bisection narrows to a root. An Interpolation comes out of make, which
 * checks the points, moves x to log10 where asked and solves for the spline's curvatures. After
 * that, value and inverse only read this state, working in u and converting x at their borders.
 */
#include "foundation/math/detail/interpolation.h"

#include "foundation/math/non_finite.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace osr::foundation::math::detail {

namespace {

// The root of a continuous function with a sign change between `low` and `high`.
template<typename Function>
double bisect(Function const& f, double low, double high)
{
    auto f_low = f(low);
    if (f_low == 0.0)
        return low;
    if (f(high) == 0.0)
        return high;
    // Each pass halves the gap and keeps a sign change inside it. The test on the middle ends the
    // search once low and high are neighbouring doubles.
    for (int i = 0; i < 200 && high - low > 0.0; ++i) {
        auto const middle = low + (high - low) / 2.0;
        if (middle <= low || middle >= high)
            break;
        auto const f_middle = f(middle);
        if (f_middle == 0.0)
            return middle;
        if ((f_middle < 0.0) == (f_low < 0.0)) {
            low = middle;
            f_low = f_middle;
        } else {
            high = middle;
        }
    }
    return low + (high - low) / 2.0;
}

// The ascending roots of f in [low, high] where f is monotone between the given breaks.
template<typename Function>
std::vector<double> roots_between(Function const& f, std::vector<double> breaks)
{
    std::vector<double> roots;
    // A root on an inner break is met twice, as the end of one piece and the start of the next;
    // comparing with the last root keeps it single.
    auto const add = [&roots](double root) {
        if (roots.empty() || root != roots.back())
            roots.push_back(root);
    };
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        auto const a = f(breaks[i]);
        auto const b = f(breaks[i + 1]);
        if (a == 0.0)
            add(breaks[i]);
        else if (b != 0.0 && (a < 0.0) != (b < 0.0))
            add(bisect(f, breaks[i], breaks[i + 1]));
        if (b == 0.0)
            add(breaks[i + 1]);
    }
    return roots;
}

} // namespace

double polynomial_value(std::vector<double> const& coefficients, double x)
{
    // Horner's scheme: {2, 3, 4} at x = 2 goes through 2, 7 and 18.
    double value = 0.0;
    for (auto const coefficient : coefficients)
        value = value * x + coefficient;
    return value;
}

// The list must not be empty, since size() - 1 would wrap around.
std::vector<double> polynomial_critical_points(std::vector<double> const& coefficients)
{
    // Derivative coefficients, then its real roots (degree at most 2 here).
    auto const degree = coefficients.size() - 1;
    std::vector<double> derivative;
    for (std::size_t i = 0; i < degree; ++i)
        derivative.push_back(coefficients[i] * static_cast<double>(degree - i));
    // Without its leading zeros a cubic with top coefficient 0 is handled as a quadratic, and no
    // root formula divides by 0.
    while (!derivative.empty() && derivative.front() == 0.0)
        derivative.erase(derivative.begin());
    if (derivative.size() == 2)
        return {-derivative[1] / derivative[0]};
    if (derivative.size() == 3) {
        auto const a = derivative[0];
        auto const b = derivative[1];
        auto const c = derivative[2];
        auto const discriminant = b * b - 4.0 * a * c;
        if (discriminant <= 0.0)
            return discriminant == 0.0 ? std::vector<double>{-b / (2.0 * a)} : std::vector<double>{};
        // Adding two terms of equal sign avoids cancellation, and a positive discriminant keeps q
        // away from 0. For the derivative 3x² - 12x + 9 the discriminant is 36 and q = 9, giving
        // 9/3 = 3 and 9/9 = 1, sorted to 1 and 3.
        auto const q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
        std::vector<double> points{q / a, c / q};
        std::ranges::sort(points);
        return points;
    }
    return {};
}

std::vector<double> polynomial_roots(std::vector<double> coefficients, double y, double lower, double upper)
{
    while (coefficients.size() > 1 && coefficients.front() == 0.0)
        coefficients.erase(coefficients.begin());
    if (coefficients.size() < 2)
        return {};
    // Every real root lies within Cauchy's bound.
    double bound = 0.0;
    for (std::size_t i = 1; i < coefficients.size(); ++i) {
        // y moves into the constant term because the bound must hold for p(x) - y: x² - 4 = 5
        // gives a bound of 9, so the roots ±3 are sought within ±10.
        auto const shifted = i + 1 == coefficients.size() ? coefficients[i] - y : coefficients[i];
        bound = std::max(bound, std::abs(shifted / coefficients.front()));
    }
    lower = std::max(lower, -(1.0 + bound));
    upper = std::min(upper, 1.0 + bound);
    // Written as a negation so that a NaN limit also ends here.
    if (!(lower <= upper))
        return {};
    auto const f = [&](double x) { return polynomial_value(coefficients, x) - y; };
    std::vector<double> breaks{lower};
    for (auto const point : polynomial_critical_points(coefficients)) {
        if (point > lower && point < upper)
            breaks.push_back(point);
    }
    breaks.push_back(upper);
    return roots_between(f, breaks);
}

std::optional<Interpolation> Interpolation::make(FittingAlgorithm algorithm, std::vector<double> x, std::vector<double> y)
{
    if (x.size() < 2 || x.size() != y.size())
        return std::nullopt;
    Interpolation curve;
    curve.spline_ = algorithm == FittingAlgorithm::Spline;
    curve.logarithmic_ = algorithm == FittingAlgorithm::LogLinP2P;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Ascent must be strict because the widths between neighbours are divisors later.
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]) || (i > 0 && !(x[i] > x[i - 1]))
            || (curve.logarithmic_ && !(x[i] > 0.0)))
            return std::nullopt;
    }
    curve.u_ = std::move(x);
    if (curve.logarithmic_)
        std::ranges::transform(curve.u_, curve.u_.begin(), [](double value) { return std::log10(value); });
    curve.y_ = std::move(y);
    if (curve.spline_) {
        // Natural spline: second derivatives from the tridiagonal system, ends 0 (Thomas algorithm).
        auto const n = curve.u_.size();
        curve.curvature_.assign(n, 0.0);
        std::vector<double> diagonal(n, 1.0);
        std::vector<double> rhs(n, 0.0);
        std::vector<double> upper(n, 0.0);
        // Forward sweep over the inner points. Entry 0 of upper and rhs is 0, so the first inner
        // row needs no special case; with two points the loop is skipped and the curve is a
        // straight line. For (0, 0), (1, 1), (2, 0) the diagonal is 2/3, the slope changes by -2
        // and the middle curvature becomes -3.
        for (std::size_t i = 1; i + 1 < n; ++i) {
            auto const h0 = curve.u_[i] - curve.u_[i - 1];
            auto const h1 = curve.u_[i + 1] - curve.u_[i];
            auto const lower = h0 / 6.0;
            diagonal[i] = (h0 + h1) / 3.0 - lower * upper[i - 1];
            upper[i] = h1 / 6.0 / diagonal[i];
            auto const slope = (curve.y_[i + 1] - curve.y_[i]) / h1 - (curve.y_[i] - curve.y_[i - 1]) / h0;
            rhs[i] = (slope - lower * rhs[i - 1]) / diagonal[i];
        }
        for (std::size_t i = n - 1; i-- > 1;)
            curve.curvature_[i] = rhs[i] - upper[i] * curve.curvature_[i + 1];
    }
    return curve;
}

double Interpolation::segment_value(std::size_t segment, double u) const
{
    auto const u0 = u_[segment];
    auto const u1 = u_[segment + 1];
    auto const h = u1 - u0;
    auto const t = (u - u0) / h;
    auto const linear = y_[segment] + (y_[segment + 1] - y_[segment]) * t;
    if (!spline_)
        return linear;
    auto const m0 = curvature_[segment];
    auto const m1 = curvature_[segment + 1];
    auto const a = u1 - u;
    auto const b = u - u0;
    // The cubic terms vanish at both ends, so the curve still passes through the points. With that
    // curvature of -3, u = 0.5 gives 0.5 + (0.125 - 0.5)·(-3)/6 = 0.6875.
    return linear + ((a * a * a / h - h * a) * m0 + (b * b * b / h - h * b) * m1) / 6.0;
}

double Interpolation::value(double x) const
{
    auto const u = logarithmic_ ? (x > 0.0 ? std::log10(x) : nan) : x;
    // The comparison fails for NaN, so an x without a logarithm ends here too.
    if (!(u >= u_.front() && u <= u_.back()))
        return nan;
    // The segment starts one before the first point beyond u. At the last point none lies beyond,
    // so the index is held back: with u_ = {0, 1, 2}, u = 2 gives 2, cut to 1.
    auto const upper = std::ranges::upper_bound(u_, u);
    auto const segment = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(upper - u_.begin() - 1, 0)),
                                  u_.size() - 2);
    return segment_value(segment, u);
}

double Interpolation::inverse(double y) const
{
    // Segments are searched from the left and their roots ascend, so the first root found is the
    // lowest; log10 rises with x, so this still holds after converting back.
    for (std::size_t segment = 0; segment + 1 < u_.size(); ++segment) {
        auto const f = [&](double u) { return segment_value(segment, u) - y; };
        std::vector<double> breaks{u_[segment]};
        if (spline_) {
            // The segment is a cubic in u; split it where its slope is 0.
            auto const h = u_[segment + 1] - u_[segment];
            auto const m0 = curvature_[segment];
            auto const m1 = curvature_[segment + 1];
            auto const slope = (y_[segment + 1] - y_[segment]) / h - h * (2.0 * m0 + m1) / 6.0;
            // Derivative in b = u - u0: slope + m0·b + (m1 - m0)/(2h)·b².
            auto points = polynomial_critical_points({(m1 - m0) / (6.0 * h), m0 / 2.0, slope, 0.0});
            for (auto const b : points) {
                auto const u = u_[segment] + b;
                if (u > breaks.back() && u < u_[segment + 1])
                    breaks.push_back(u);
            }
        }
        breaks.push_back(u_[segment + 1]);
        auto const roots = roots_between(f, breaks);
        if (!roots.empty())
            return logarithmic_ ? std::pow(10.0, roots.front()) : roots.front();
    }
    return nan;
}

} // namespace osr::foundation::math::detail

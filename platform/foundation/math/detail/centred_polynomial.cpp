#include "foundation/math/detail/centred_polynomial.h"

#include "foundation/math/detail/interpolation.h"
#include "foundation/math/non_finite.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace osr::foundation::math::detail {

namespace {

// The stored centred form says the curve of `powers` (lowest first) when each power's coefficient
// is what its centred terms sum to, up to the rounding of that sum: a list whose powers were
// changed where the centred form was unknown says another curve.
bool says_the_same_curve(std::vector<double> const& powers, PolynomialBasis const& basis,
                         std::span<double const> centred)
{
    auto const count = static_cast<Eigen::Index>(powers.size());
    for (Eigen::Index p = 0; p < count; ++p) {
        double sum = 0.0;
        double magnitude = 0.0;
        for (Eigen::Index k = 0; k < count; ++k) {
            auto const term = basis.to_power(p, k) * centred[static_cast<std::size_t>(k)];
            sum += term;
            magnitude += std::abs(term);
        }
        if (!(std::abs(sum - powers[static_cast<std::size_t>(p)]) <= 1e-9 * magnitude))
            return false;
    }
    return true;
}

} // namespace

PolynomialBasis::PolynomialBasis(std::size_t count, double centre, double half_width)
    : to_power(Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(count), static_cast<Eigen::Index>(count)))
{
    // (x - m)^k / h^k = sum over p <= k of binomial(k, p) x^p (-m)^(k-p) / h^k
    for (Eigen::Index k = 0; k < to_power.cols(); ++k) {
        double binomial = 1.0;
        for (Eigen::Index p = 0; p <= k; ++p) {
            to_power(p, k) =
                binomial * std::pow(-centre, static_cast<double>(k - p)) / std::pow(half_width, static_cast<double>(k));
            binomial = binomial * static_cast<double>(k - p) / static_cast<double>(p + 1);
        }
    }
}

CentredPolynomial::CentredPolynomial(double centre, double half_width, std::vector<double> coefficients)
    : centre_(centre), half_width_(half_width), coefficients_(std::move(coefficients))
{
}

CentredPolynomial CentredPolynomial::of(std::vector<double> powers, std::span<double const> stored)
{
    auto const fits = stored.size() == powers.size() + 2 && std::ranges::all_of(stored, [](double v) { return std::isfinite(v); })
                      && stored[1] > 0.0;
    if (!fits)
        return {0.0, 1.0, std::move(powers)};
    auto const centred = stored.subspan(2);
    std::vector<double> lowest_first(powers.rbegin(), powers.rend());
    if (!says_the_same_curve(lowest_first, PolynomialBasis(powers.size(), stored[0], stored[1]), centred))
        return {0.0, 1.0, std::move(powers)};
    return {stored[0], stored[1], std::vector<double>(centred.rbegin(), centred.rend())};
}

std::vector<double> CentredPolynomial::centred_form(double centre, double half_width, std::span<double const> lowest_first)
{
    std::vector<double> form{centre, half_width};
    form.insert(form.end(), lowest_first.begin(), lowest_first.end());
    return form;
}

double CentredPolynomial::value(double x) const
{
    return polynomial_value(coefficients_, s_of(x));
}

double CentredPolynomial::magnitude(double x) const
{
    auto const s = std::abs(s_of(x));
    double sum = 0.0;
    for (auto const coefficient : coefficients_)
        sum = sum * s + std::abs(coefficient);
    return sum;
}

// With no turning point inside the span, the one monotone piece that holds it (the root may lie
// beyond the standards); with turning points inside, the lowest root within the span.
double CentredPolynomial::branch_root(double y, double low, double high) const
{
    if (!std::isfinite(y))
        return nan;
    auto const s_low = s_of(low);
    auto const s_high = s_of(high);
    auto const critical = polynomial_critical_points(coefficients_);
    if (std::ranges::any_of(critical, [&](double s) { return s > s_low && s < s_high; })) {
        auto const roots = polynomial_roots(coefficients_, y, s_low, s_high);
        return roots.empty() ? nan : x_of(roots.front());
    }
    auto branch_low = -infinity;
    auto branch_high = infinity;
    for (auto const s : critical) {
        if (s <= s_low)
            branch_low = s;
        else if (s >= s_high && branch_high == infinity)
            branch_high = s;
    }
    auto const roots = polynomial_roots(coefficients_, y, branch_low, branch_high);
    return roots.empty() ? nan : x_of(roots.front());
}

double CentredPolynomial::lowest_root_from(double y, double lowest) const
{
    if (!std::isfinite(y))
        return nan;
    auto const roots = polynomial_roots(coefficients_, y, s_of(lowest), infinity);
    return roots.empty() ? nan : x_of(roots.front());
}

} // namespace osr::foundation::math::detail

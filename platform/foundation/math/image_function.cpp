#include "foundation/math/image_function.h"

#include "foundation/math/detail/centred_polynomial.h"
#include "foundation/math/detail/interpolation.h"
#include "foundation/math/detail/logistic_curve.h"
#include "foundation/math/non_finite.h"
#include "foundation/math/parameter_template.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace osr::foundation::math {

namespace {

FittingParameter const* named(std::span<FittingParameter const> parameters, std::string_view name)
{
    auto const found = std::ranges::find(parameters, name, &FittingParameter::name);
    return found == parameters.end() ? nullptr : &*found;
}

std::optional<double> number(std::span<FittingParameter const> parameters, std::string_view name)
{
    auto const* parameter = named(parameters, name);
    if (parameter == nullptr || !parameter->value)
        return std::nullopt;
    auto const* value = std::get_if<double>(&*parameter->value);
    if (value == nullptr || !std::isfinite(*value))
        return std::nullopt;
    return *value;
}

// The values of the algorithm's base parameters, in template order; none when one is missing.
std::optional<std::vector<double>> base_values(FittingAlgorithm algorithm, std::span<FittingParameter const> parameters)
{
    std::vector<double> values;
    for (auto const& parameter : parameter_template(algorithm)) {
        auto const value = number(parameters, parameter.name);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<detail::LogisticParameters> logistic(FittingAlgorithm algorithm, std::span<FittingParameter const> parameters)
{
    auto const values = base_values(algorithm, parameters);
    if (!values)
        return std::nullopt;
    auto const& v = *values;
    return detail::LogisticParameters{
        .a = v[0], .b = v[1], .c = v[2], .d = v[3], .g = algorithm == FittingAlgorithm::FivePL ? v[4] : 1.0};
}

std::vector<double> const* vector_of(std::span<FittingParameter const> parameters, std::string_view name)
{
    auto const* parameter = named(parameters, name);
    if (parameter == nullptr || !parameter->value)
        return nullptr;
    return std::get_if<std::vector<double>>(&*parameter->value);
}

std::optional<detail::Interpolation> interpolation(FittingAlgorithm algorithm,
                                                   std::span<FittingParameter const> parameters)
{
    auto const* x = vector_of(parameters, "x");
    auto const* y = vector_of(parameters, "y");
    if (!x || !y)
        return std::nullopt;
    return detail::Interpolation::make(algorithm, *x, *y);
}

bool is_polynomial(FittingAlgorithm algorithm)
{
    return algorithm == FittingAlgorithm::Linear || algorithm == FittingAlgorithm::Quadratic
        || algorithm == FittingAlgorithm::Cubic;
}

bool is_logistic(FittingAlgorithm algorithm)
{
    return algorithm == FittingAlgorithm::FourPL || algorithm == FittingAlgorithm::FivePL;
}

// A concentration below 0 is none: the reading lies beyond what the curve can tell.
double concentration(double x)
{
    return x < 0.0 ? nan : x;
}

// Readings are kept in single precision, so standards on a curve miss it by their rounding (up to
// about 1e-7 of a reading's size before its blank was subtracted), and the standard at 0 read back
// off a curve fitted through it lands that far to either side of 0, or beyond a logistic curve's
// asymptote. There it is still the reading of 0. A reading is the curve's value at 0 when it
// differs from it by at most 1e-6 of `scale`, the curve's size in readings: ten times that
// rounding where the blank is no larger than the curve's span, and the rounding still where it is
// nine times the span; and a tenth of the finest step a reader resolves (0.001 OD, 1 RFU) on a
// curve of up to 100 OD or 100000 RFU. A reading truly beyond the curve's range stays out of it.
constexpr double rounding_of_readings = 1e-6;

bool reads_zero(double value_at_zero, double y, double scale)
{
    return std::abs(value_at_zero - y) <= rounding_of_readings * scale;
}

// A polynomial given by its parameters has no standards to size it and no end to its readings: its
// size is that of the reading it judges as the reader gave it, before the blank was subtracted,
// whose rounding the blank-corrected reading carries, so that a blank-like sample reads 0 over a
// fluorescence blank of any size. A reading of 0 without a blank, on a curve through 0, would still
// give it no size there, and so no tolerance at all. It is taken to be at least this size: the
// largest at which the tolerance (1e-4) is still a tenth of the finest step a reader resolves, in
// absorbance and fluorescence alike.
constexpr double least_size_of_a_given_polynomial = 100.0;

struct StandardsRange {
    double low = 0.0;
    double high = 0.0;
};

// The range of the standards a fit stored; none for a curve given by its parameters.
std::optional<StandardsRange> standards_range(std::span<FittingParameter const> parameters)
{
    auto const low = number(parameters, "x_min");
    auto const high = number(parameters, "x_max");
    if (!low || !high || *low > *high)
        return std::nullopt;
    return StandardsRange{*low, *high};
}

// The curve's size in readings: the larger of its readings at the lowest and the highest standard.
double size_over(std::function<double(double)> const& curve, StandardsRange range)
{
    return std::max(std::abs(curve(range.low)), std::abs(curve(range.high)));
}

// The polynomial of the list, in the centred form its fit stored beside its powers when there is one.
std::optional<detail::CentredPolynomial> polynomial(FittingAlgorithm algorithm, std::span<FittingParameter const> parameters)
{
    auto powers = base_values(algorithm, parameters);
    if (!powers)
        return std::nullopt;
    auto const centred = vector_of(parameters, detail::centred_form_name);
    return detail::CentredPolynomial::of(std::move(*powers), centred ? std::span<double const>(*centred) : std::span<double const>());
}

} // namespace

std::function<double(double)> make_image_function(FittingAlgorithm algorithm, std::span<FittingParameter const> parameters)
{
    if (is_polynomial(algorithm)) {
        auto curve = polynomial(algorithm, parameters);
        if (!curve)
            return {};
        return [curve = std::move(*curve)](double x) { return curve.value(x); };
    }
    if (is_logistic(algorithm)) {
        auto const curve = logistic(algorithm, parameters);
        if (!curve)
            return {};
        return [curve = *curve](double x) { return detail::logistic_value(curve, x); };
    }
    auto curve = interpolation(algorithm, parameters);
    if (!curve)
        return {};
    return [curve = std::move(*curve)](double x) { return curve.value(x); };
}

std::function<double(double)> make_inverse_image_function(FittingAlgorithm algorithm,
                                                          std::span<FittingParameter const> parameters, double blank)
{
    if (is_polynomial(algorithm)) {
        auto curve = polynomial(algorithm, parameters);
        if (!curve)
            return {};
        if (auto const range = standards_range(parameters)) {
            auto const scale = size_over([&curve](double x) { return curve->value(x); }, *range);
            return [curve = std::move(*curve), range = *range, scale](double y) {
                auto const x = curve.branch_root(y, range.low, range.high);
                return x < 0.0 && reads_zero(curve.value(0.0), y, scale) ? 0.0 : concentration(x);
            };
        }
        // Without the standards' range: the lowest root at or above 0. The curve's size is that of
        // its value at 0 or of the reading before its blank was subtracted, and no less than a given
        // polynomial's least; a flat curve, which has no root, reads nothing.
        return [curve = std::move(*curve), blank](double y) {
            auto const size = std::max({std::abs(y + blank), curve.magnitude(0.0), least_size_of_a_given_polynomial});
            if (reads_zero(curve.value(0.0), y, size) && !std::isnan(curve.lowest_root_from(y, -infinity)))
                return 0.0;
            return curve.lowest_root_from(y, 0.0);
        };
    }
    if (is_logistic(algorithm)) {
        auto const curve = logistic(algorithm, parameters);
        if (!curve)
            return {};
        // The curve's value at 0 is an asymptote: a reading beyond it by rounding has no x, and one
        // as close on the curve's side, where a curve that starts flat (b > 1) magnifies it, a
        // concentration that is rounding too; both read 0. Without the standards' range the
        // curve's readings still lie between its asymptotes, so the larger of them is its size, as
        // standards spanning the curve give a fitted one, also where its value at 0 is 0; a flat
        // curve reads nothing.
        auto const value = [curve = *curve](double x) { return detail::logistic_value(curve, x); };
        auto const range = standards_range(parameters);
        auto const size = range ? size_over(value, *range) : std::max(std::abs(curve->a), std::abs(curve->d));
        return [curve = *curve, at_zero = value(0.0), size](double y) {
            if (detail::logistic_is_monotone(curve) && reads_zero(at_zero, y, size))
                return 0.0;
            return detail::logistic_inverse(curve, y);
        };
    }
    auto curve = interpolation(algorithm, parameters);
    if (!curve)
        return {};
    return [curve = std::move(*curve)](double y) { return std::isfinite(y) ? concentration(curve.inverse(y)) : nan; };
}

} // namespace osr::foundation::math

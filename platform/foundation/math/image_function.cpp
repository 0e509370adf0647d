#include "foundation/math/image_function.h"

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

std::optional<detail::Interpolation> interpolation(FittingAlgorithm algorithm,
                                                   std::span<FittingParameter const> parameters)
{
    auto const vector = [&](std::string_view name) -> std::optional<std::vector<double>> {
        auto const* parameter = named(parameters, name);
        if (parameter == nullptr || !parameter->value)
            return std::nullopt;
        auto const* values = std::get_if<std::vector<double>>(&*parameter->value);
        return values ? std::optional(*values) : std::nullopt;
    };
    auto x = vector("x");
    auto y = vector("y");
    if (!x || !y)
        return std::nullopt;
    return detail::Interpolation::make(algorithm, std::move(*x), std::move(*y));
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

// The root of p(x) = y on the branch the standards span: with no turning point inside the span,
// the one monotone piece that holds it (the root may lie beyond the standards); with turning points
// inside, the lowest root within the span.
double polynomial_inverse(std::vector<double> const& coefficients, double low, double high, double y)
{
    if (!std::isfinite(y))
        return nan;
    auto const critical = detail::polynomial_critical_points(coefficients);
    if (std::ranges::any_of(critical, [&](double x) { return x > low && x < high; })) {
        auto const roots = detail::polynomial_roots(coefficients, y, low, high);
        return roots.empty() ? nan : roots.front();
    }
    auto branch_low = -infinity;
    auto branch_high = infinity;
    for (auto const x : critical) {
        if (x <= low)
            branch_low = x;
        else if (x >= high && branch_high == infinity)
            branch_high = x;
    }
    auto const roots = detail::polynomial_roots(coefficients, y, branch_low, branch_high);
    return roots.empty() ? nan : roots.front();
}

} // namespace

std::function<double(double)> make_image_function(FittingAlgorithm algorithm, std::span<FittingParameter const> parameters)
{
    if (is_polynomial(algorithm)) {
        auto values = base_values(algorithm, parameters);
        if (!values)
            return {};
        return [coefficients = std::move(*values)](double x) { return detail::polynomial_value(coefficients, x); };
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
                                                          std::span<FittingParameter const> parameters)
{
    if (is_polynomial(algorithm)) {
        auto values = base_values(algorithm, parameters);
        if (!values)
            return {};
        auto const low = number(parameters, "x_min");
        auto const high = number(parameters, "x_max");
        if (low && high && *low <= *high) {
            return [coefficients = std::move(*values), low = *low, high = *high](double y) {
                return concentration(polynomial_inverse(coefficients, low, high, y));
            };
        }
        // Without the standards' range: the lowest root at or above 0.
        return [coefficients = std::move(*values)](double y) {
            if (!std::isfinite(y))
                return nan;
            auto const roots = detail::polynomial_roots(coefficients, y, 0.0, infinity);
            return roots.empty() ? nan : roots.front();
        };
    }
    if (is_logistic(algorithm)) {
        auto const curve = logistic(algorithm, parameters);
        if (!curve)
            return {};
        return [curve = *curve](double y) { return detail::logistic_inverse(curve, y); };
    }
    auto curve = interpolation(algorithm, parameters);
    if (!curve)
        return {};
    return [curve = std::move(*curve)](double y) { return std::isfinite(y) ? concentration(curve.inverse(y)) : nan; };
}

} // namespace osr::foundation::math

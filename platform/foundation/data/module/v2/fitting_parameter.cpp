/*
 * Converts curve parameters between the stored form and the computing form, singly or as whole
 * vectors. Names and bounds are copied, enumerations are cast by number, and the value is rebuilt
 * by a visitor, because the stored form wraps each alternative in its own struct while the
 * computing form holds bare types. The vector functions apply the member conversions to each
 * element.
 */
#include "foundation/data/module/v2/fitting_parameter.h"

#include <algorithm>
#include <ranges>

namespace osr::foundation::data::module::v2 {

namespace {

// Unwraps the held alternative. The lambda names its return type because the branches yield
// different types and std::visit needs a single one. The last branch serves both the bool and the
// text, whose members are passed on as they are.
math::FittingParameter::Value to_math_value(FittingParameter::Value const& value)
{
    return std::visit(
        []<class Held>(Held const& held) -> math::FittingParameter::Value {
            if constexpr (std::is_same_v<Held, FittingParameter::DoubleValue>)
                return held.value.value();
            else if constexpr (std::is_same_v<Held, FittingParameter::DoubleVectorValue>)
                return std::vector<double>(held.value.begin(), held.value.end());
            else
                return held.value;
        },
        value.as_variant());
}

// The inverse of to_math_value. The last branch takes what is left to be a range of doubles and
// wraps each element, so a new alternative in the computing form needs its own branch before it.
FittingParameter::Value from_math_value(math::FittingParameter::Value const& value)
{
    return std::visit(
        []<class Held>(Held const& held) -> FittingParameter::Value {
            if constexpr (std::is_same_v<Held, double>)
                return FittingParameter::DoubleValue{held};
            else if constexpr (std::is_same_v<Held, bool>)
                return FittingParameter::BoolValue{held};
            else if constexpr (std::is_same_v<Held, std::string>)
                return FittingParameter::StringValue{held};
            else
                return FittingParameter::DoubleVectorValue{{held.begin(), held.end()}};
        },
        value);
}

} // namespace

// Compares the plain doubles through the projection value(), in order and with equal lengths. The
// usual floating-point rules hold: a list containing NaN is unequal even to its own copy.
bool FittingParameter::DoubleVectorValue::operator==(DoubleVectorValue const& other) const
{
    return std::ranges::equal(value, other.value, {}, &data::detail::SerializableDouble::value,
                              &data::detail::SerializableDouble::value);
}

math::FittingParameter FittingParameter::to_math() const
{
    // An absent value stays absent and does not turn into a default one. Wrapping the converted
    // value in std::optional gives both arms of the conditional a common type with std::nullopt.
    return math::FittingParameter{
        .name = name,
        .type = static_cast<math::FittingParameter::Type>(type),
        .axis = static_cast<math::FittingParameter::Axis>(axis),
        .value = value ? std::optional(to_math_value(*value)) : std::nullopt,
        .lower_bound = lower_bound,
        .upper_bound = upper_bound,
    };
}

FittingParameter FittingParameter::from_math(math::FittingParameter const& parameter)
{
    return FittingParameter{
        .name = parameter.name,
        .type = static_cast<Type>(parameter.type),
        .axis = static_cast<Axis>(parameter.axis),
        .value = parameter.value ? std::optional(from_math_value(*parameter.value)) : std::nullopt,
        .lower_bound = parameter.lower_bound,
        .upper_bound = parameter.upper_bound,
    };
}

std::vector<math::FittingParameter> to_math_parameters(std::vector<FittingParameter> const& parameters)
{
    std::vector<math::FittingParameter> result;
    result.reserve(parameters.size());
    // Keeps the order and the count, so result[i] belongs to parameters[i], and an empty input
    // gives an empty result. The member pointer is invoked on each element.
    std::ranges::transform(parameters, std::back_inserter(result), &FittingParameter::to_math);
    return result;
}

std::vector<FittingParameter> from_math_parameters(std::vector<math::FittingParameter> const& parameters)
{
    std::vector<FittingParameter> result;
    result.reserve(parameters.size());
    std::ranges::transform(parameters, std::back_inserter(result), &FittingParameter::from_math);
    return result;
}

} // namespace osr::foundation::data::module::v2

/*
 * Turns a fitting parameter into one line of log text. format_as joins the parts, with the value,
 * the bounds and the enumerations each made into text by a small helper, and the fmt formatter
 * passes the result on as a plain string.
 */
#include "foundation/math/fitting_parameter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace osr::foundation::math {

namespace {

std::string value_text(std::optional<FittingParameter::Value> const& value)
{
    if (!value)
        return "-";
    // The visitor formats whichever type is held; vectors work through fmt/ranges.h and come out
    // like [1.5, 2.5].
    return std::visit([](auto const& held) { return fmt::format("{}", held); }, *value);
}

std::string bound_text(std::optional<double> bound, std::string_view missing)
{
    return bound ? fmt::format("{}", *bound) : std::string(missing);
}

} // namespace

std::string_view to_string(FittingParameter::Type type)
{
    switch (type) {
    case FittingParameter::Type::Base: return "Base";
    case FittingParameter::Type::Derived: return "Derived";
    case FittingParameter::Type::Internal: return "Internal";
    case FittingParameter::Type::Limit: return "Limit";
    }
    // A number outside the enumeration gives an empty text, which leaves its place blank in
    // format_as.
    return {};
}

std::string_view to_string(FittingParameter::Axis axis)
{
    switch (axis) {
    case FittingParameter::Axis::NoAxis: return "NoAxis";
    case FittingParameter::Axis::XAxis: return "XAxis";
    case FittingParameter::Axis::YAxis: return "YAxis";
    case FittingParameter::Axis::XAxisSquare: return "XAxisSquare";
    case FittingParameter::Axis::YAxisSquare: return "YAxisSquare";
    }
    return {};
}

std::string format_as(FittingParameter const& parameter)
{
    return fmt::format("{}={} [{}, {}] ({}, {})", parameter.name, value_text(parameter.value),
                       bound_text(parameter.lower_bound, "-inf"), bound_text(parameter.upper_bound, "inf"),
                       to_string(parameter.type), to_string(parameter.axis));
}

} // namespace osr::foundation::math

fmt::format_context::iterator fmt::formatter<osr::foundation::math::FittingParameter>::format(
    osr::foundation::math::FittingParameter const& parameter, fmt::format_context& context) const
{
    // Width and alignment apply to the finished line as a whole, not to its parts.
    return text.format(osr::foundation::math::format_as(parameter), context);
}

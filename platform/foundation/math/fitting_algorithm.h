#pragma once

// The curve models the fitter knows. The numbers are those of the stored enumeration
// (data::module::v2::FittingAlgorithm), so a stored value converts without a table.

#include <fmt/core.h>

#include <cstdint>
#include <string_view>

namespace osr::foundation::math {

enum class FittingAlgorithm : std::int32_t {
    None = 0,
    Linear = 1,
    Quadratic = 2,
    Cubic = 3,
    FourPL = 4,
    FivePL = 5,
    P2P = 6,
    Spline = 7,
    LogLinP2P = 8,
};

// The value's name ("FourPL"); an empty text for a value without a name.
std::string_view to_string(FittingAlgorithm algorithm);

} // namespace osr::foundation::math

// Logged by name; a value without a name by its number. Width and alignment apply as to texts.
template<>
struct fmt::formatter<osr::foundation::math::FittingAlgorithm> {
    fmt::formatter<std::string_view> text;

    constexpr auto parse(fmt::format_parse_context& context) { return text.parse(context); }

    fmt::format_context::iterator format(osr::foundation::math::FittingAlgorithm value, fmt::format_context& context) const
    {
        auto const name = osr::foundation::math::to_string(value);
        if (name.empty())
            return fmt::format_to(context.out(), "{}", static_cast<int>(value));
        return text.format(name, context);
    }
};

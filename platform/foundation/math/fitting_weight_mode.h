#pragma once

// How the residuals of a fit are weighted: all alike, by 1/y or by 1/y².

#include <fmt/core.h>

#include <cstdint>
#include <string_view>

namespace osr::foundation::math {

enum class FittingWeightMode : std::int32_t {
    Unit = 0,
    InverseY = 1,
    InverseYSquared = 2,
};

// The value's name ("InverseY"); an empty text for a value without a name.
std::string_view to_string(FittingWeightMode mode);

} // namespace osr::foundation::math

// Logged by name; a value without a name by its number. Width and alignment apply as to texts.
template<>
struct fmt::formatter<osr::foundation::math::FittingWeightMode> {
    fmt::formatter<std::string_view> text;

    constexpr auto parse(fmt::format_parse_context& context) { return text.parse(context); }

    fmt::format_context::iterator format(osr::foundation::math::FittingWeightMode value, fmt::format_context& context) const
    {
        auto const name = osr::foundation::math::to_string(value);
        if (name.empty())
            return fmt::format_to(context.out(), "{}", static_cast<int>(value));
        return text.format(name, context);
    }
};

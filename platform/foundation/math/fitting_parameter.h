#pragma once

// One parameter of a fitted curve as the fitter and the curve functions see it.

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace osr::foundation::math {

struct FittingParameter {
    // Base parameters define the curve and may be given by the user; Derived and Internal ones
    // are computed from them; Limit parameters bound the range in which the curve is used.
    enum class Type : std::int32_t { Base = 0, Derived = 1, Internal = 2, Limit = 3 };
    // The quantity the parameter is measured in, for its unit.
    enum class Axis : std::int32_t { NoAxis = 0, XAxis = 1, YAxis = 2, XAxisSquare = 3, YAxisSquare = 4 };
    // Alternative 0 is the number of ordinary parameters.
    using Value = std::variant<double, bool, std::string, std::vector<double>>;

    std::string name;
    Type type = Type::Base;
    Axis axis = Axis::NoAxis;
    std::optional<Value> value;
    std::optional<double> lower_bound;
    std::optional<double> upper_bound;

    bool operator==(FittingParameter const&) const = default;
};

std::string_view to_string(FittingParameter::Type type);
std::string_view to_string(FittingParameter::Axis axis);

// The log text of a parameter: "name=1.5 [0, 2] (Base, YAxis)", a missing value as "-" and a
// missing bound as "-inf" / "inf".
std::string format_as(FittingParameter const& parameter);

} // namespace osr::foundation::math

// fmt 9 honours format_as only for enums; parameters are formatted through this formatter.
template<>
struct fmt::formatter<osr::foundation::math::FittingParameter> {
    fmt::formatter<std::string_view> text;

    constexpr auto parse(fmt::format_parse_context& context) { return text.parse(context); }

    fmt::format_context::iterator format(osr::foundation::math::FittingParameter const& parameter,
                                         fmt::format_context& context) const;
};

#pragma once

#include <string_view>

namespace osr::foundation::math::detail {

// ASCII comparison without regard to case: words and variable names of formulas ignore case.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// Whether `name` is one of the switched-off functions (sin, sqrt, min, ...), in any case.
bool is_reserved_function(std::string_view name);

} // namespace osr::foundation::math::detail

#pragma once

#include <limits>

namespace osr::foundation::math {

// The values a computation gives where it has no finite result: no value at all, or beyond every bound.
inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace osr::foundation::math

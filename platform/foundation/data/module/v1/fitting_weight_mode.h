#pragma once

// The stored weighting of fit residuals and its conversions to the computing side.

#include "foundation/math/fitting_weight_mode.h"

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace osr::foundation::data::module::v1 {

enum class FittingWeightMode : std::int32_t {
    Unit = 0,
    InverseY = 1,
    InverseYSquared = 2,
};
BOOST_DESCRIBE_ENUM(FittingWeightMode, Unit, InverseY, InverseYSquared)

// Value-preserving: the two enumerations share their numbers.
constexpr math::FittingWeightMode to_math_weight_mode(FittingWeightMode mode)
{
    return static_cast<math::FittingWeightMode>(mode);
}

constexpr FittingWeightMode from_math_weight_mode(math::FittingWeightMode mode)
{
    return static_cast<FittingWeightMode>(mode);
}

} // namespace osr::foundation::data::module::v1

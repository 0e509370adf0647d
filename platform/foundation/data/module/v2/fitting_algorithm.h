#pragma once

// The second stored set of curve models and its conversions. The numbers equal those of the
// computing enumeration (math::FittingAlgorithm) and extend the first stored set.

#include "foundation/data/module/v1/fitting_algorithm.h"
#include "foundation/math/fitting_algorithm.h"

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace osr::foundation::data::module::v2 {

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
BOOST_DESCRIBE_ENUM(FittingAlgorithm, None, Linear, Quadratic, Cubic, FourPL, FivePL, P2P, Spline, LogLinP2P)

constexpr math::FittingAlgorithm to_math_algorithm(FittingAlgorithm algorithm)
{
    return static_cast<math::FittingAlgorithm>(algorithm);
}

constexpr FittingAlgorithm from_math_algorithm(math::FittingAlgorithm algorithm)
{
    return static_cast<FittingAlgorithm>(algorithm);
}

// The same curve model in the second set (the first set is a prefix of it).
constexpr FittingAlgorithm from_v1_algorithm(v1::FittingAlgorithm algorithm)
{
    return static_cast<FittingAlgorithm>(algorithm);
}

} // namespace osr::foundation::data::module::v2

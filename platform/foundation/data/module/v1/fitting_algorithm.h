#pragma once

// The first stored set of curve models (the second adds LogLinP2P, module::v2).

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace osr::foundation::data::module::v1 {

enum class FittingAlgorithm : std::int32_t {
    None = 0,
    Linear = 1,
    Quadratic = 2,
    Cubic = 3,
    FourPL = 4,
    FivePL = 5,
    P2P = 6,
    Spline = 7,
};
BOOST_DESCRIBE_ENUM(FittingAlgorithm, None, Linear, Quadratic, Cubic, FourPL, FivePL, P2P, Spline)

} // namespace osr::foundation::data::module::v1

#pragma once

// How a curve is fitted: the weighting of its residuals.

#include "foundation/math/fitting_weight_mode.h"

namespace osr::foundation::math {

struct FittingOptions {
    FittingWeightMode weight_mode = FittingWeightMode::Unit;

    bool operator==(FittingOptions const&) const = default;
};

} // namespace osr::foundation::math

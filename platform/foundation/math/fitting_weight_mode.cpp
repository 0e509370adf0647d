/*
 * Names a weighting mode from string literals; a value matching no case gives the empty view on
 * which the formatter prints the number.
 */
#include "foundation/math/fitting_weight_mode.h"

namespace osr::foundation::math {

std::string_view to_string(FittingWeightMode mode)
{
    switch (mode) {
    case FittingWeightMode::Unit: return "Unit";
    case FittingWeightMode::InverseY: return "InverseY";
    case FittingWeightMode::InverseYSquared: return "InverseYSquared";
    }
    return {};
}

} // namespace osr::foundation::math

/*
 * Gives each curve model its fixed name for logs.
 */
#include "foundation/math/fitting_algorithm.h"

namespace osr::foundation::math {

std::string_view to_string(FittingAlgorithm algorithm)
{
    switch (algorithm) {
    case FittingAlgorithm::None: return "None";
    case FittingAlgorithm::Linear: return "Linear";
    case FittingAlgorithm::Quadratic: return "Quadratic";
    case FittingAlgorithm::Cubic: return "Cubic";
    case FittingAlgorithm::FourPL: return "FourPL";
    case FittingAlgorithm::FivePL: return "FivePL";
    case FittingAlgorithm::P2P: return "P2P";
    case FittingAlgorithm::Spline: return "Spline";
    case FittingAlgorithm::LogLinP2P: return "LogLinP2P";
    }
    // Reached by a number outside the enumeration, such as 9; the formatter takes the empty name
    // as its cue to print the number.
    return {};
}

} // namespace osr::foundation::math

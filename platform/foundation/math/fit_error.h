#pragma once

// Why a curve could not be fitted: the kind, which a user interface turns into its own words and
// advice, and a message for the log.

#include <ostream>
#include <string>

namespace osr::foundation::math {

enum class FitFailure {
    ContradictoryBounds, // the constraints leave no value to a parameter
    NotFinite,           // a point's concentration or reading is not a finite number
    TooFewPoints,        // fewer points or concentrations than the curve has free parameters
    Undetermined,        // the points do not determine the curve (too few distinct x)
    SingleConcentration, // several points, all at one concentration: no curve of any kind passes
    NegativeConcentration,
    FlatResponse, // every point gives the same response
    NotConverged, // no start led to a finite minimum
    NoCurve,      // the algorithm fits no curve
};

struct FitError {
    FitFailure failure;
    std::string message;
};

inline std::ostream& operator<<(std::ostream& stream, FitError const& error)
{
    return stream << error.message;
}

} // namespace osr::foundation::math

#pragma once

namespace osr::foundation::math {

// A point of a fitted curve, of the data it was fitted to, or of a kinetic series.
struct Point2D {
    double x = 0.0;
    double y = 0.0;

    bool operator==(Point2D const&) const = default;
};

} // namespace osr::foundation::math

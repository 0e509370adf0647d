#pragma once

// Curves through points: straight lines between neighbours (in x or in log10 x) or a natural cubic
// spline. Outside the range of the points they give NaN.

#include "foundation/math/fitting_algorithm.h"

#include <optional>
#include <vector>

namespace osr::foundation::math::detail {

class Interpolation {
public:
    // Needs at least two points with finite, strictly ascending x (positive for LogLinP2P).
    static std::optional<Interpolation> make(FittingAlgorithm algorithm, std::vector<double> x, std::vector<double> y);

    [[nodiscard]] double value(double x) const;
    // The lowest x whose value is y.
    [[nodiscard]] double inverse(double y) const;

private:
    Interpolation() = default;

    [[nodiscard]] double segment_value(std::size_t segment, double u) const;

    bool spline_ = false;
    bool logarithmic_ = false;
    std::vector<double> u_; // x, or log10 x
    std::vector<double> y_;
    std::vector<double> curvature_; // the spline's second derivatives at the points
};

// The real roots of the polynomial (coefficients from the highest power down) equal to `y`,
// ascending, within [lower, upper].
std::vector<double> polynomial_roots(std::vector<double> coefficients, double y, double lower, double upper);

double polynomial_value(std::vector<double> const& coefficients, double x);

// Where the derivative of the polynomial is 0, ascending.
std::vector<double> polynomial_critical_points(std::vector<double> const& coefficients);

} // namespace osr::foundation::math::detail

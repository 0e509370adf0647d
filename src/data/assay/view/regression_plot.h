#pragma once

// The plot of an assay's standard curve: the fitted function over the concentration, the
// samples' points and, where standards were measured, the standards' points. It follows the
// assay's fitting parameters and fitting results for as long as it lives.

#include "foundation/math/point2d.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace osr::foundation::plot {
class Plot;
}

namespace data::assay {

class BaseAssay;

struct RegressionPlotAxes {
    QString x_unit; // the standards' concentration unit
    QString y_title;
    QString y_unit;
};

// The points a plot shows for the standards, read again whenever the assay's standards' fitting
// result changes; the stored fitting result when none is given.
using StandardsPoints = std::function<std::vector<osr::foundation::math::Point2D>()>;

// The plot, owned by the caller. The fitted curve is empty while the parameters make no curve.
std::unique_ptr<osr::foundation::plot::Plot> make_regression_plot(BaseAssay const& assay,
                                                                  RegressionPlotAxes const& axes,
                                                                  bool with_standards,
                                                                  StandardsPoints standards_points = {});

// Logs that the assay's protocol has no standard curve.
void log_no_regression_plot();

// The y-axis titles of the readers' quantities, translated.
[[nodiscard]] QString absorbance_axis_title();
[[nodiscard]] QString fluorescence_axis_title();

} // namespace data::assay

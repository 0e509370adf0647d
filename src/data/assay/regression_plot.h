#pragma once

// The plot of an assay's standard curve: the fitted function over the concentration, the
// samples' points and, where standards were measured, the standards' points. It follows the
// assay's fitting parameters and fitting results for as long as it lives.

#include <QString>

#include <memory>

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

// The plot, owned by the caller. The fitted curve is empty while the parameters make no curve.
std::unique_ptr<osr::foundation::plot::Plot> make_regression_plot(BaseAssay const& assay,
                                                                  RegressionPlotAxes const& axes,
                                                                  bool with_standards);

// Logs that the assay's protocol has no standard curve.
void log_no_regression_plot();

// The y-axis titles of the readers' quantities, translated.
[[nodiscard]] QString absorbance_axis_title();
[[nodiscard]] QString fluorescence_axis_title();

} // namespace data::assay

/*
 * Makes a new plot for the caller to own and copies both axes' titles and units into it; no curve
 * is added here.
 */
#include "data/assay/view/plot_with_axes.h"

#include "data/assay/plot_series.h"
#include "foundation/plot/plot.h"

namespace data::assay::view {

std::unique_ptr<osr::foundation::plot::Plot> make_plot_with_axes(PlotAxes const& axes)
{
    auto plot = std::make_unique<osr::foundation::plot::Plot>();
    plot->set_x_title(axes.x_title);
    plot->set_x_unit(axes.x_unit);
    plot->set_y_title(axes.y_title);
    plot->set_y_unit(axes.y_unit);
    return plot;
}

} // namespace data::assay::view

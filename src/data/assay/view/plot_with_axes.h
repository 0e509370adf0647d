#pragma once

// An empty plot with the axes an assay's series name.

#include <memory>

namespace osr::foundation::plot {
class Plot;
} // namespace osr::foundation::plot

namespace data::assay {
struct PlotAxes;
}

namespace data::assay::view {

[[nodiscard]] std::unique_ptr<osr::foundation::plot::Plot> make_plot_with_axes(PlotAxes const& axes);

} // namespace data::assay::view

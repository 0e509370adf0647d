#pragma once

// The kinetic plot of an assay, built from its kinetic plot series: one curve per well of a plate,
// or one curve of a cuvette's readings, over the time since the first cycle.

#include <memory>

namespace osr::foundation::plot {
class Plot;
} // namespace osr::foundation::plot

namespace data::assay {
class BaseAssay;
}

namespace data::assay::view {

// The plot, owned by the caller, following the assay's new readings for as long as both live;
// null when the assay has no kinetic plot.
[[nodiscard]] std::unique_ptr<osr::foundation::plot::Plot> make_kinetic_plot(BaseAssay const& assay);

} // namespace data::assay::view

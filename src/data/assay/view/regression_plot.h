#pragma once

// The plot of an assay's standard curve, built from its regression plot series: the fitted
// function over the concentration, the samples' points and, where standards were measured, the
// standards' points. It follows the assay's fitting parameters and fitting results for as long as
// it lives.

#include <memory>

namespace osr::foundation::plot {
class Plot;
}

namespace data::assay {
class BaseAssay;
}

namespace data::assay::view {

// The plot, owned by the caller; null when the assay has no standard curve. The fitted curve is
// empty while the parameters make no curve.
[[nodiscard]] std::unique_ptr<osr::foundation::plot::Plot> make_regression_plot(BaseAssay const& assay);

} // namespace data::assay::view

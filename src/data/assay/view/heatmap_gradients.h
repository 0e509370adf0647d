#pragma once

// The named colour gradients of the plate heat map, each running from position 0 to 1.

#include <QColor>
#include <QStringList>

namespace data::assay::view {

// "BlueRed", "Firefly", "GreenYellowRed", "Ironbow", "Radon": sorted by name.
[[nodiscard]] QStringList const& heatmap_gradient_names();
[[nodiscard]] bool is_heatmap_gradient(QString const& name);
// The colour of the gradient `name` at `t` (clamped to 0..1), interpolated between its stops in
// RGBA; "BlueRed" stands in for a name that is no gradient.
[[nodiscard]] QColor sample_heatmap_gradient(QString const& name, double t);

} // namespace data::assay::view

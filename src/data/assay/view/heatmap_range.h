#pragma once

// Where a value lies on a plate heat map's colour scale: the range of the values shown, the range
// after the user's overrides, and a value's position from 0 to 1 within a range.

#include "foundation/data/module/v1/heatmap_config.h"

#include <optional>
#include <span>

namespace data::assay::view {

struct HeatmapRange {
    double lower = 0.0;
    double upper = 0.0;

    bool operator==(HeatmapRange const&) const = default;
};

using HeatmapScaleMode = osr::foundation::data::module::v1::HeatmapConfig::ScaleMode;

// The smallest and largest finite value (above 0 for a logarithmic scale); {0, 0} when there is none.
HeatmapRange heatmap_auto_range(std::span<double const> values, HeatmapScaleMode mode);
// Each end is its override when that is set (and above 0 for a logarithmic scale), the automatic
// end otherwise. The ends are not reordered.
HeatmapRange heatmap_effective_range(HeatmapRange automatic, std::optional<double> lower, std::optional<double> upper,
                                     HeatmapScaleMode mode);
// The position of `value` in the range, clamped to 0..1: 0.5 for NaN and for a range of equal ends,
// 0 for a value at or below 0 on a logarithmic scale.
double heatmap_normalized(double value, HeatmapRange range, HeatmapScaleMode mode);

} // namespace data::assay::view

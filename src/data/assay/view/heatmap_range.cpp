/*
 * Reduces readings to the two ends of a colour scale, lets overrides replace either end, and turns
 * a reading into a fraction between them. The functions keep no state: the automatic range feeds
 * the effective range, which in turn feeds the normalization.
 */
#include "data/assay/view/heatmap_range.h"

#include <algorithm>
#include <cmath>

namespace data::assay::view {

namespace {

bool is_logarithmic(HeatmapScaleMode mode)
{
    return mode == HeatmapScaleMode::Logarithmic;
}

bool counts(double value, HeatmapScaleMode mode)
{
    return std::isfinite(value) && (!is_logarithmic(mode) || value > 0.0);
}

// The ends lie within a relative 1e-12 of each other.
bool same_end(double lower, double upper)
{
    // Multiplying instead of dividing keeps zero ends usable: 0 and 0 compare as 0 <= 0 and count
    // as equal, 0 and 1 do not.
    return std::abs(upper - lower) * 1e12 <= std::min(std::abs(upper), std::abs(lower));
}

double position(double value, double lower, double upper)
{
    // Callers rule out equal ends first, as they would divide by zero. Reversed ends flip the
    // scale: 2 between 10 and 0 gives 0.8.
    return std::clamp((value - lower) / (upper - lower), 0.0, 1.0);
}

} // namespace

HeatmapRange heatmap_auto_range(std::span<double const> values, HeatmapScaleMode mode)
{
    std::optional<HeatmapRange> range;
    for (auto const value : values) {
        if (!counts(value, mode))
            continue;
        // Seeding both ends from the first value that counts keeps the default 0 out of the range:
        // 5 and 7 give {5, 7}.
        if (!range)
            range = HeatmapRange{value, value};
        range->lower = std::min(range->lower, value);
        range->upper = std::max(range->upper, value);
    }
    return range.value_or(HeatmapRange{});
}

HeatmapRange heatmap_effective_range(HeatmapRange automatic, std::optional<double> lower, std::optional<double> upper,
                                     HeatmapScaleMode mode)
{
    auto const usable = [mode](std::optional<double> end) { return end && (!is_logarithmic(mode) || *end > 0.0); };
    return {usable(lower) ? *lower : automatic.lower, usable(upper) ? *upper : automatic.upper};
}

double heatmap_normalized(double value, HeatmapRange range, HeatmapScaleMode mode)
{
    if (std::isnan(value))
        return 0.5;
    if (is_logarithmic(mode)) {
        if (value <= 0.0)
            return 0.0;
        // The floor of 1e-10 keeps the logarithms finite, so the empty range {0, 0} becomes two
        // equal ends and gives 0.5.
        auto const lower = std::log10(std::max(range.lower, 1e-10));
        auto const upper = std::log10(std::max(range.upper, 1e-10));
        return same_end(lower, upper) ? 0.5 : position(std::log10(value), lower, upper);
    }
    return same_end(range.lower, range.upper) ? 0.5 : position(value, range.lower, range.upper);
}

} // namespace data::assay::view

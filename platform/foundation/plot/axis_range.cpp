/*
 * Turns requested axis bounds into ones a plot can draw. Each operation converts the range to axis
 * units, does its arithmetic there, and goes back through clamped_axis_units, which bounds the
 * magnitude, orders the bounds and widens too small a span. Writing a bound, shifting and zooming
 * expect a range that has already passed `clamped`, since its conversion is not checked again.
 * Data takes another path: values gather in an AxisExtent, and `fitted` makes a range of it.
 */
#include "foundation/plot/axis_range.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace osr::foundation::plot {

namespace {

// Curves are drawn from single-precision vertices relative to each curve's centre; spans below
// this share of the bounds' magnitude could no longer be told apart on screen.
constexpr double min_relative_span = 1e-9;
constexpr double min_absolute_span = 1e-30;
// Beyond this, spans and bounds overflow when they are multiplied out into pixels.
constexpr double max_magnitude = 1e150;
// The exponent of max_magnitude, because a logarithmic axis is limited in decades.
constexpr double max_log_magnitude = 150.0;
constexpr double fit_margin = 0.05;

AxisRange default_range(bool log)
{
    return log ? AxisRange{1.0, 10.0} : AxisRange{0.0, 1.0};
}

// Clamps a range given in axis units.
AxisRange clamped_axis_units(double lower, double upper, bool log)
{
    auto const limit = log ? max_log_magnitude : max_magnitude;
    lower = std::clamp(lower, -limit, limit);
    upper = std::clamp(upper, -limit, limit);
    if (lower > upper)
        std::swap(lower, upper);
    // The relative share governs ordinary values: 5 to 5 gets a span of 5e-9 centred on 5. Around
    // 0 that share vanishes, and the absolute minimum takes over.
    auto const min_span = std::max(min_absolute_span, min_relative_span * std::max(std::abs(lower), std::abs(upper)));
    if (upper - lower < min_span) {
        auto const centre = lower / 2 + upper / 2;
        lower = centre - min_span / 2;
        upper = centre + min_span / 2;
    }
    return {from_axis(lower, log), from_axis(upper, log)};
}

AxisRange to_axis_units(AxisRange range, bool log)
{
    // On a logarithmic axis both bounds must be positive: to_axis gives nullopt otherwise, and
    // dereferencing that is undefined.
    return {*to_axis(range.lower, log), *to_axis(range.upper, log)};
}

} // namespace

std::optional<double> to_axis(double value, bool log)
{
    if (!log)
        return value;
    // Written as a negation so that NaN is rejected too.
    if (!(value > 0.0))
        return std::nullopt;
    return std::log10(value);
}

double from_axis(double axis_value, bool log)
{
    return log ? std::pow(10.0, axis_value) : axis_value;
}

AxisRange clamped(AxisRange range, bool log)
{
    if (!std::isfinite(range.lower) || !std::isfinite(range.upper))
        return default_range(log);
    if (log) {
        // Ordered first, so that the tests below can take `upper` as the larger bound.
        if (range.lower > range.upper)
            std::swap(range.lower, range.upper);
        if (!(range.upper > 0.0))
            return {1e-3, 1.0};
        // The upper bound is kept and the lower set three decades below it: -5 to 100 becomes 0.1
        // to 100.
        if (!(range.lower > 0.0))
            range.lower = range.upper * 1e-3;
    }
    auto const axis = to_axis_units(range, log);
    return clamped_axis_units(axis.lower, axis.upper, log);
}

AxisRange with_bound(AxisRange range, AxisBound bound, double value, bool log)
{
    if (!std::isfinite(value))
        return range;
    auto const written = to_axis(value, log);
    if (!written) // a non-positive bound on a logarithmic axis: clamping finds the nearest one
        return clamped(bound == AxisBound::Lower ? AxisRange{value, range.upper} : AxisRange{range.lower, value}, log);
    auto const axis = to_axis_units(range, log);
    auto const span = axis.upper - axis.lower;
    if (bound == AxisBound::Lower) {
        // On a linear axis showing 2 to 6, writing 3 as the lower bound keeps 6, while writing 8
        // gives 8 to 12.
        auto const upper = *written < axis.upper ? axis.upper : *written + span;
        return clamped_axis_units(*written, upper, log);
    }
    auto const lower = *written > axis.lower ? axis.lower : *written - span;
    return clamped_axis_units(lower, *written, log);
}

AxisRange shifted(AxisRange range, double delta, bool log)
{
    if (!std::isfinite(delta))
        return range;
    auto const axis = to_axis_units(range, log);
    // On a logarithmic axis a delta of 1 is one decade: 1 to 10 becomes 10 to 100.
    return clamped_axis_units(axis.lower + delta, axis.upper + delta, log);
}

AxisRange zoomed(AxisRange range, double anchor, double factor, bool log)
{
    if (!std::isfinite(anchor) || !std::isfinite(factor) || !(factor > 0.0))
        return range;
    auto const axis = to_axis_units(range, log);
    // Scales the distance from the anchor to each bound: 0 to 10 with anchor 2 and factor 0.5
    // becomes 1 to 6. The anchor is in axis units, not a data value.
    return clamped_axis_units(anchor - (anchor - axis.lower) * factor, anchor + (axis.upper - anchor) * factor, log);
}

void AxisExtent::add(double value, bool log)
{
    if (!std::isfinite(value) || (log && !(value > 0.0)))
        return;
    // The first value replaces the initial zeros, which would otherwise count as data.
    min = empty ? value : std::min(min, value);
    max = empty ? value : std::max(max, value);
    empty = false;
}

void AxisExtent::add(AxisExtent const& other)
{
    if (other.empty)
        return;
    min = empty ? other.min : std::min(min, other.min);
    max = empty ? other.max : std::max(max, other.max);
    empty = false;
}

std::optional<AxisRange> fitted(AxisExtent const& extent, bool log)
{
    if (extent.empty)
        return std::nullopt;
    auto const lower = to_axis(extent.min, log);
    auto const upper = to_axis(extent.max, log);
    if (!lower || !upper) // values collected for the other scale
        return std::nullopt;
    auto const span = *upper - *lower;
    auto const magnitude = std::max(std::abs(*lower), std::abs(*upper));
    // The comparison includes equality so that a single value of 0, with span and magnitude both
    // 0, is padded here too.
    if (span <= min_relative_span * magnitude) {
        // One value: half a decade, a tenth of the value, or one unit around it.
        auto const pad = log ? 0.5 : (magnitude > 0.0 ? magnitude * 0.1 : 1.0);
        return clamped_axis_units(*lower - pad, *upper + pad, log);
    }
    // On a linear axis 0 to 100 becomes -5 to 105. On a logarithmic one the margin is in decades:
    // 1 to 100 spans 2, so it gains 0.1 at each end, about 0.79 to 126.
    return clamped_axis_units(*lower - span * fit_margin, *upper + span * fit_margin, log);
}

} // namespace osr::foundation::plot

#pragma once

#include <optional>

namespace osr::foundation::plot {

// The visible bounds of one axis in data units. A logarithmic axis is drawn, panned and zoomed in
// "axis units", the decimal logarithm of the data value; a linear axis's axis units are its data
// units. Every range a plot shows has passed `clamped`: lower < upper, both finite, a span the
// drawing can still resolve, and on a logarithmic axis a positive lower bound.
struct AxisRange {
    double lower = 0.0;
    double upper = 1.0;

    friend bool operator==(AxisRange const&, AxisRange const&) = default;
};

enum class AxisBound { Lower, Upper };

// Data value -> axis units; nullopt where a logarithmic axis cannot show the value (zero, negative).
[[nodiscard]] std::optional<double> to_axis(double value, bool log);
[[nodiscard]] double from_axis(double axis_value, bool log);

// The nearest range that a plot can show (see AxisRange). Non-finite bounds fall back to the
// default range.
[[nodiscard]] AxisRange clamped(AxisRange range, bool log);

// `range` with one bound written: the written bound wins. When it crosses the other bound, the
// other one moves along so the span stays as it was. A value that is not finite changes nothing.
[[nodiscard]] AxisRange with_bound(AxisRange range, AxisBound bound, double value, bool log);

// Axis-unit arithmetic of the pointer gestures: a shift by `delta` axis units, and a zoom by
// `factor` (below 1 zooms in) that keeps the axis position `anchor` where it is.
[[nodiscard]] AxisRange shifted(AxisRange range, double delta, bool log);
[[nodiscard]] AxisRange zoomed(AxisRange range, double anchor, double factor, bool log);

// The smallest and largest data value that an axis can show among those added (the finite ones;
// on a logarithmic axis the positive ones).
struct AxisExtent {
    double min = 0.0;
    double max = 0.0;
    bool empty = true;

    void add(double value, bool log);
    void add(AxisExtent const& other);
};

// The range that shows `extent` with a margin of 5 % of its span on each side; a single value gets
// a span around it. nullopt for an empty extent.
[[nodiscard]] std::optional<AxisRange> fitted(AxisExtent const& extent, bool log);

} // namespace osr::foundation::plot

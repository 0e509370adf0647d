/*
 * Converts between data units and pixels, and builds the panned and zoomed views on top of that.
 * Each conversion goes through axis units, in which both linear and logarithmic axes are evenly
 * spaced, so the same arithmetic serves both. The gestures return a changed copy and leave the
 * view they start from as it is.
 */
#include "foundation/plot/viewport.h"

#include <cmath>

namespace osr::foundation::plot {

namespace {

constexpr double step_per_halving = 20.0;

double span_in_axis_units(AxisRange range, bool log)
{
    // The results are dereferenced unchecked, so both bounds must be values the axis can show.
    return *to_axis(range.upper, log) - *to_axis(range.lower, log);
}

// Keeps the scale above zero for an empty canvas, since to_data and moved_px divide by it.
double positive_or_one(double length)
{
    return length > 0.0 ? length : 1.0;
}

} // namespace

double Viewport::x_scale() const
{
    return positive_or_one(canvas.width()) / span_in_axis_units(x, x_log);
}

double Viewport::y_scale() const
{
    return positive_or_one(canvas.height()) / span_in_axis_units(y, y_log);
}

std::optional<QPointF> Viewport::to_px(QPointF data) const
{
    auto const ax = to_axis(data.x(), x_log);
    auto const ay = to_axis(data.y(), y_log);
    if (!ax || !ay)
        return std::nullopt;
    return QPointF(canvas.left() + (*ax - *to_axis(x.lower, x_log)) * x_scale(),
                   canvas.bottom() - (*ay - *to_axis(y.lower, y_log)) * y_scale());
}

QPointF Viewport::to_data(QPointF px) const
{
    return {from_axis(*to_axis(x.lower, x_log) + (px.x() - canvas.left()) / x_scale(), x_log),
            from_axis(*to_axis(y.lower, y_log) + (canvas.bottom() - px.y()) / y_scale(), y_log)};
}

Viewport Viewport::moved_px(double dx, double dy) const
{
    auto moved = *this;
    moved.x = shifted(x, dx / x_scale(), x_log);
    // Negated because pixels grow downwards and data upwards.
    moved.y = shifted(y, -dy / y_scale(), y_log);
    return moved;
}

Viewport Viewport::zoomed_towards_px(QPointF px, double step) const
{
    // The exponent makes steps add up: a step of 10 scales the span by about 0.71, and two of them
    // halve it.
    auto const factor = std::exp2(-step / step_per_halving);
    auto const anchor = to_data(px);
    auto zoomed_view = *this;
    zoomed_view.x = zoomed(x, *to_axis(anchor.x(), x_log), factor, x_log);
    zoomed_view.y = zoomed(y, *to_axis(anchor.y(), y_log), factor, y_log);
    return zoomed_view;
}

Viewport Viewport::zoomed_to_rect_px(QRectF rect) const
{
    auto const normal = rect.normalized();
    auto const top_left = to_data(normal.topLeft());
    auto const bottom_right = to_data(normal.bottomRight());
    auto zoomed_view = *this;
    zoomed_view.x = clamped({top_left.x(), bottom_right.x()}, x_log);
    // The lower edge on screen holds the smaller y, so the bottom corner supplies the lower bound.
    zoomed_view.y = clamped({bottom_right.y(), top_left.y()}, y_log);
    return zoomed_view;
}

} // namespace osr::foundation::plot

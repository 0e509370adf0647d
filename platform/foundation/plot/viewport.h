#pragma once

#include "foundation/plot/axis_range.h"

#include <QPointF>
#include <QRectF>

#include <optional>

namespace osr::foundation::plot {

// What a plot shows where: the visible ranges, the scales and the canvas (the drawing area, in
// the plot item's coordinates; y grows downwards on screen and upwards in data). The pointer
// gestures are pure functions of it, so their arithmetic is one place and testable alone.
struct Viewport {
    AxisRange x;
    AxisRange y;
    bool x_log = false;
    bool y_log = false;
    QRectF canvas;

    // A data point in the plot item's coordinates; nullopt where a logarithmic axis cannot show it.
    [[nodiscard]] std::optional<QPointF> to_px(QPointF data) const;
    // The data point under a position of the plot item.
    [[nodiscard]] QPointF to_data(QPointF px) const;

    // Pixels per axis unit; positive on both axes (y is flipped by `to_px`).
    [[nodiscard]] double x_scale() const;
    [[nodiscard]] double y_scale() const;

    // The visible window shifted by dx, dy pixels: the content moves the other way.
    [[nodiscard]] Viewport moved_px(double dx, double dy) const;
    // A zoom about a position of the plot item that stays where it is: `step` 20 zooms one step
    // in (half the span), -20 one step out; other values zoom proportionally.
    [[nodiscard]] Viewport zoomed_towards_px(QPointF px, double step) const;
    // The window that shows the given pixel rectangle; its width or height may be negative.
    [[nodiscard]] Viewport zoomed_to_rect_px(QRectF rect) const;
};

} // namespace osr::foundation::plot

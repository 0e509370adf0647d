/*
 * Paints a plot's axes from its own copy of the layout, view, fonts and colours. set_content
 * replaces that copy and requests a repaint; paint then draws the grid first, so that the axis
 * lines, ticks and labels lie over it. Grid lines and tick marks both take their positions from
 * tick_px, so they agree on which ticks are visible and where.
 */
#include "foundation/plot/detail/axes_layer.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace osr::foundation::plot::detail {

namespace {

// Hairlines on pixel centres stay one crisp pixel wide.
double crisp(double coordinate)
{
    // A coordinate of 100.0 or 100.9 becomes 100.5, and a one pixel pen centred there covers
    // exactly 100 to 101.
    return std::floor(coordinate) + 0.5;
}

// A tick position along the canvas; nullopt for ticks outside it.
std::optional<double> tick_px(Viewport const& view, Tick const& tick, bool x_axis)
{
    // The other coordinate only has to be one the view can place, so that axis's lower bound
    // serves; a fixed 0 would have no position on a logarithmic axis.
    auto const point = view.to_px(x_axis ? QPointF(tick.value, view.y.lower) : QPointF(view.x.lower, tick.value));
    if (!point)
        return std::nullopt;
    auto const at = x_axis ? point->x() : point->y();
    auto const low = x_axis ? view.canvas.left() : view.canvas.top();
    auto const high = x_axis ? view.canvas.right() : view.canvas.bottom();
    // Half a pixel of tolerance keeps a tick on the very edge of the canvas when the conversion
    // rounds it slightly outside.
    if (at < low - 0.5 || at > high + 0.5)
        return std::nullopt;
    return at;
}

} // namespace

AxesLayer::AxesLayer(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setZ(-1); // below the plot's curves
}

void AxesLayer::set_content(AxesLayout layout, Viewport const& view, AxesFonts const& fonts, AxesColors const& colors)
{
    layout_ = std::move(layout);
    view_ = view;
    // The ticks were chosen for the layout's canvas, so positions must be computed on that one,
    // whatever canvas the given view carries.
    view_.canvas = layout_.canvas;
    fonts_ = fonts;
    colors_ = colors;
    update();
}

void AxesLayer::paint(QPainter* painter)
{
    // Lines are drawn without smoothing, which overrides the item's antialiasing, while text keeps
    // its own.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    paint_grid(*painter);
    paint_x_axis(*painter);
    paint_y_axis(*painter);
}

void AxesLayer::paint_grid(QPainter& painter) const
{
    painter.setPen(QPen(colors_.grid, 1.0));
    auto const& canvas = layout_.canvas;
    for (auto const& tick : layout_.x_ticks) {
        // Minor ticks get a mark on the axis but no grid line.
        if (auto const x = tick_px(view_, tick, true); x && tick.major)
            painter.drawLine(QPointF(crisp(*x), canvas.top()), QPointF(crisp(*x), canvas.bottom()));
    }
    for (auto const& tick : layout_.y_ticks) {
        if (auto const y = tick_px(view_, tick, false); y && tick.major)
            painter.drawLine(QPointF(canvas.left(), crisp(*y)), QPointF(canvas.right(), crisp(*y)));
    }
}

void AxesLayer::paint_x_axis(QPainter& painter) const
{
    auto const& canvas = layout_.canvas;
    auto const axis_y = crisp(canvas.bottom());
    painter.setPen(QPen(colors_.axis, 1.0));
    painter.drawLine(QPointF(canvas.left(), axis_y), QPointF(canvas.right(), axis_y));
    QFontMetricsF const metrics(fonts_.ticks);
    painter.setFont(fonts_.ticks);
    for (auto const& tick : layout_.x_ticks) {
        auto const x = tick_px(view_, tick, true);
        if (!x)
            continue;
        // Set again for each tick, because drawing a label leaves the text colour in the painter.
        painter.setPen(QPen(colors_.axis, 1.0));
        auto const length = tick.major ? major_tick_length : minor_tick_length;
        painter.drawLine(QPointF(crisp(*x), axis_y), QPointF(crisp(*x), axis_y + length));
        if (tick.label.isEmpty())
            continue;
        auto const width = metrics.horizontalAdvance(tick.label);
        painter.setPen(colors_.text);
        // drawText takes the baseline, so the ascent is added to put the top of the text below the
        // tick. The major length is used for minor ticks as well, which keeps all labels on one
        // line.
        painter.drawText(QPointF(*x - width / 2, canvas.bottom() + major_tick_length + label_gap + metrics.ascent()),
                         tick.label);
    }
    if (layout_.x_title.isEmpty())
        return;
    painter.setFont(fonts_.titles);
    painter.setPen(colors_.text);
    // Repeats the sum by which layout_axes reserves the bottom margin; the two must change
    // together, or the title leaves its room.
    auto const title_top = canvas.bottom() + major_tick_length + label_gap + metrics.height() + title_gap;
    QRectF const title_box(canvas.left(), title_top, canvas.width(), QFontMetricsF(fonts_.titles).height());
    painter.drawText(title_box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, layout_.x_title);
}

void AxesLayer::paint_y_axis(QPainter& painter) const
{
    auto const& canvas = layout_.canvas;
    // One pixel further left than the first canvas column, so the line does not cover it: a canvas
    // starting at 50 puts the line at 49.5.
    auto const axis_x = crisp(canvas.left()) - 1.0;
    painter.setPen(QPen(colors_.axis, 1.0));
    // The extra half pixel reaches the centre of the bottom axis line when the canvas ends on a
    // whole pixel, which closes the corner.
    painter.drawLine(QPointF(axis_x, canvas.top()), QPointF(axis_x, canvas.bottom() + 0.5));
    QFontMetricsF const metrics(fonts_.ticks);
    painter.setFont(fonts_.ticks);
    for (auto const& tick : layout_.y_ticks) {
        auto const y = tick_px(view_, tick, false);
        if (!y)
            continue;
        painter.setPen(QPen(colors_.axis, 1.0));
        auto const length = tick.major ? major_tick_length : minor_tick_length;
        painter.drawLine(QPointF(axis_x - length, crisp(*y)), QPointF(axis_x, crisp(*y)));
        if (tick.label.isEmpty())
            continue;
        auto const width = metrics.horizontalAdvance(tick.label);
        painter.setPen(colors_.text);
        // Right-aligned against the tick marks and centred on the tick: with an ascent of 10 and a
        // descent of 3 the baseline lies 3.5 pixels below it.
        painter.drawText(QPointF(canvas.left() - major_tick_length - label_gap - width,
                                 *y + (metrics.ascent() - metrics.descent()) / 2),
                         tick.label);
    }
    if (layout_.y_title.isEmpty())
        return;
    painter.setFont(fonts_.titles);
    painter.setPen(colors_.text);
    painter.save();
    QFontMetricsF const title_metrics(fonts_.titles);
    // The origin moves to the left margin at the canvas's mid-height. After the turn x runs up the
    // plot and y to the right, so a box from minus half to plus half the canvas height centres the
    // title along the axis.
    painter.translate(outer_margin, canvas.center().y());
    painter.rotate(-90);
    QRectF const title_box(-canvas.height() / 2, 0, canvas.height(), title_metrics.height());
    painter.drawText(title_box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, layout_.y_title);
    painter.restore();
}

} // namespace osr::foundation::plot::detail

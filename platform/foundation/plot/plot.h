#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <memory>
#include <span>

class QAbstractItemModel;

namespace osr::foundation::plot {

class PlotCurve;
class PlotRange;
struct AxisRange;
struct Viewport;

namespace detail {
struct PlotPrivate;
}

// A 2D plot item: curves (its `PlotCurve` children) over a canvas framed by two axes with ticks,
// tick labels and titles ("Title (unit)"). The curves are drawn by the scene graph, together into
// one texture, from vertex data built once per change of their samples; pans move the texture and
// zooms the curves, except that a curve with more samples than its texture has pixel columns is
// decimated to the columns anew whenever the curves are laid out anew. Made in C++
// without a parent item and handed to QML, which shows, pans and zooms it. The colours of the
// axes are properties, for QML to bind to the application's theme. GUI thread only.
class Plot : public QQuickItem {
    Q_OBJECT
    Q_MOC_INCLUDE("foundation/plot/plot_range.h")
    Q_PROPERTY(QString xUnit READ xUnit NOTIFY axisTextsChanged)
    Q_PROPERTY(QString yUnit READ yUnit NOTIFY axisTextsChanged)
    Q_PROPERTY(QRectF canvasRect READ canvasRect NOTIFY canvasRectChanged)
    Q_PROPERTY(osr::foundation::plot::PlotRange* range READ range CONSTANT)
    Q_PROPERTY(bool autoRange READ autoRange WRITE set_auto_range NOTIFY autoRangeChanged)
    Q_PROPERTY(bool xLog READ xLog WRITE set_x_log NOTIFY xLogChanged)
    Q_PROPERTY(bool yLog READ yLog WRITE set_y_log NOTIFY yLogChanged)
    Q_PROPERTY(QAbstractItemModel* curves READ curves CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor WRITE set_text_color NOTIFY colorsChanged)
    Q_PROPERTY(QColor axisColor READ axisColor WRITE set_axis_color NOTIFY colorsChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE set_grid_color NOTIFY colorsChanged)

public:
    explicit Plot(QQuickItem* parent = nullptr);
    ~Plot() override;

    void set_x_title(QString const& title);
    void set_y_title(QString const& title);
    void set_x_unit(QString const& unit);
    void set_y_unit(QString const& unit);
    [[nodiscard]] QString x_title() const;
    [[nodiscard]] QString y_title() const;
    [[nodiscard]] QString xUnit() const;
    [[nodiscard]] QString yUnit() const;

    // Brackets a batch of curve changes: the automatic range, the `curves` model and the range
    // signals catch up once, at the outermost finish. Pairs may nest.
    void begin_bulk_update();
    void finish_bulk_update();

    // The drawing area inside the item, in the item's coordinates.
    [[nodiscard]] QRectF canvasRect() const;
    [[nodiscard]] PlotRange* range() const;
    [[nodiscard]] Viewport const& viewport() const;
    // Shows the given ranges (clamped), which turns the automatic range off.
    void set_range(AxisRange const& x, AxisRange const& y);

    // True (the default) fits the range to the visible curves and keeps it fitted as they change.
    // Pans, zooms and `set_range` turn it off; writing a bound of `range` leaves it as it is.
    [[nodiscard]] bool autoRange() const;
    void set_auto_range(bool on);
    [[nodiscard]] bool xLog() const;
    void set_x_log(bool on);
    [[nodiscard]] bool yLog() const;
    void set_y_log(bool on);

    // One row per curve, in the order of creation: roles "name", "color", "hidden" (writable) and
    // "skipModel".
    [[nodiscard]] QAbstractItemModel* curves() const;
    [[nodiscard]] std::span<PlotCurve* const> curve_items() const;

    [[nodiscard]] QColor textColor() const;
    void set_text_color(QColor const& color);
    [[nodiscard]] QColor axisColor() const;
    void set_axis_color(QColor const& color);
    [[nodiscard]] QColor gridColor() const;
    void set_grid_color(QColor const& color);

    // The drawn point of a visible curve nearest to a position of the item, within a few pixels:
    // null, or an object with `color` (the curve's) and `logical` (the point, `x` and `y` in data
    // units).
    Q_INVOKABLE QVariant nearest_point(QPointF point) const;
    // Shifts the visible window by dx, dy pixels (the content moves the other way).
    Q_INVOKABLE void move_px(qreal dx, qreal dy);
    // Zooms about a position of the item: `step` 20 is one step in (half the span), -20 one out.
    Q_INVOKABLE void zoom_towards_px(QPointF point, qreal step);
    // Shows the data under a rectangle of the item; its width or height may be negative.
    Q_INVOKABLE void zoom_to_rect_px(QRectF rect);

Q_SIGNALS:
    void axisTextsChanged();
    void canvasRectChanged();
    void autoRangeChanged();
    void xLogChanged();
    void yLogChanged();
    void colorsChanged();

protected:
    void geometryChange(QRectF const& new_geometry, QRectF const& old_geometry) override;

private:
    friend class PlotCurve;
    friend class PlotRange;
    void curve_added(PlotCurve& curve);
    void curve_removed(PlotCurve& curve);
    void curve_row_changed(PlotCurve& curve);
    void curve_samples_changed(PlotCurve& curve);
    void write_bound(bool x_axis, bool lower, double value);
    // The curves' parent item, and what they are laid out for there (see detail::CurveLayer).
    [[nodiscard]] QQuickItem* curve_layer() const;
    [[nodiscard]] Viewport const& drawn_viewport() const;

    std::unique_ptr<detail::PlotPrivate> d;
};

} // namespace osr::foundation::plot

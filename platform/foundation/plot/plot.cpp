/*
 * Keeps a plot's ranges, axes, curves and markers in step. Changes to ranges, titles, scales or
 * size go through `PlotPrivate::apply`, which lays out the axes, derives the canvas from them and
 * makes the children follow. It only records that the range or canvas changed; `emit_pending`
 * sends those signals later, once the state is consistent. Curves report their creation, removal
 * and changes through the private `curve_*` methods, which update the model and refit the
 * automatic range. During a bulk update, refits, row announcements and the recorded signals wait
 * for the outermost finish.
 */
#include "foundation/plot/plot.h"

#include "foundation/plot/axis_range.h"
#include "foundation/plot/detail/axes_layer.h"
#include "foundation/plot/detail/axes_layout.h"
#include "foundation/plot/detail/curve_layer.h"
#include "foundation/plot/detail/curve_list_model.h"
#include "foundation/plot/plot_curve.h"
#include "foundation/plot/plot_marker.h"
#include "foundation/plot/plot_range.h"
#include "foundation/plot/viewport.h"

#include <QLocale>

#include <algorithm>
#include <limits>
#include <vector>

namespace osr::foundation::plot {

namespace {

// How far from the pointer `nearest_point` looks, in pixels.
constexpr double nearest_point_radius = 24.0;

QLocale tick_locale()
{
    QLocale locale;
    // Tick labels read 10000 rather than 10,000, whatever the user's locale does.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

namespace detail {

struct PlotPrivate {
    explicit PlotPrivate(Plot& plot)
        : q(plot)
        , model(new CurveListModel(&plot))
        , range(new PlotRange(plot))
        , axes(new AxesLayer(&plot))
        , layer(plot)
    {
    }

    Plot& q;
    QString x_title;
    QString y_title;
    QString x_unit;
    QString y_unit;
    Viewport view;
    bool auto_range = true;
    // In order of creation. The model's rows are a prefix of this list: within a bulk update, new
    // curves stand here before they have a row.
    std::vector<PlotCurve*> curves;
    CurveListModel* model;
    PlotRange* range;
    AxesLayer* axes;
    CurveLayer layer;
    AxesFonts fonts = default_axes_fonts();
    AxesColors colors{QColor(0x3c4043), QColor(0x9aa0a6), QColor(0xe8eaed)};

    // Within a bulk update the model, the automatic range and the signals wait for its end.
    int bulk_depth = 0;
    // Set when a curve that already has a row changes within a bulk update.
    bool rows_changed = false;
    bool refit_wanted = false;
    // Set by `apply` and cleared by `emit_pending`, so several layouts in a row lead to one
    // signal.
    bool range_changed = false;
    bool canvas_changed = false;

    [[nodiscard]] bool in_bulk() const { return bulk_depth > 0; }

    // Lays the axes out for the current ranges and makes the curves, markers and axes follow.
    void apply(Viewport const& next, bool scales_changed)
    {
        // Compared before the assignments below overwrite the old range. The `||` keeps a change
        // recorded by an earlier call that has not been announced yet.
        range_changed = range_changed || next.x != view.x || next.y != view.y;
        view.x = next.x;
        view.y = next.y;
        view.x_log = next.x_log;
        view.y_log = next.y_log;
        // Needs the new ranges and scales in `view`, since the tick labels depend on them. The
        // canvas in `next` is ignored; it comes from this layout.
        auto layout = layout_axes(q.size(), view, axis_title(x_title, x_unit), axis_title(y_title, y_unit), fonts,
                                  tick_locale());
        canvas_changed = canvas_changed || layout.canvas != view.canvas;
        view.canvas = layout.canvas;
        // The layer decides whether the curves must be laid out anew; if not, they are left alone.
        if (layer.follow(view, scales_changed)) {
            for (auto* curve : curves)
                curve->follow_view(scales_changed);
        }
        // Markers are not registered anywhere, so they are looked up among the child items at each
        // layout.
        for (auto* child : q.childItems()) {
            if (auto* marker = qobject_cast<PlotMarker*>(child))
                marker->follow_plot();
        }
        axes->setSize(q.size());
        // Comes last because `layout` is moved away here.
        axes->set_content(std::move(layout), view, fonts, colors);
    }

    // Passes `view` as its own successor: the ranges compare equal, and only the layout, canvas
    // and followers are brought up to date.
    void relayout() { apply(view, false); }

    [[nodiscard]] AxisExtent point_extent(bool x_axis) const
    {
        AxisExtent extent;
        for (auto const* curve : curves) {
            if (!curve->hidden() && !curve->is_function())
                extent.add(x_axis ? curve->x_extent(view.x_log) : curve->y_extent(view.y_log));
        }
        return extent;
    }

    // The function curves' values over the points' x extent (without points, over the visible x
    // range; they are sampled beyond it too): a fitted curve's steep ends beyond the data would
    // otherwise squeeze the data together.
    [[nodiscard]] AxisExtent function_y_extent(AxisExtent const& x_extent) const
    {
        // With points spanning x from 0 to 10, a function sample at x = 12 is left out however
        // large its value, while one at x = 10 counts.
        auto const lower = x_extent.empty ? view.x.lower : x_extent.min;
        auto const upper = x_extent.empty ? view.x.upper : x_extent.max;
        AxisExtent extent;
        for (auto const* curve : curves) {
            if (curve->hidden() || !curve->is_function())
                continue;
            for (auto const& sample : curve->samples()) {
                if (sample.x() >= lower && sample.x() <= upper)
                    extent.add(sample.y(), view.y_log);
            }
        }
        return extent;
    }

    // Fits x to the point curves first: the function curves are sampled across x, and their
    // values count for y.
    void refit()
    {
        if (!auto_range)
            return;
        // Only remembered here; `finish_bulk_update` calls again once the depth is back to zero.
        if (in_bulk()) {
            refit_wanted = true;
            return;
        }
        auto next = view;
        auto const x_extent = point_extent(true);
        // With nothing to fit, such as when all curves are hidden, the current range stays.
        next.x = fitted(x_extent, view.x_log).value_or(view.x);
        // Applied before y is measured, so that the function curves can follow the new x range and
        // `function_y_extent` reads their samples for it. Fitting both axes in one step would use
        // samples of the old range.
        apply(next, false);
        auto y_extent = point_extent(false);
        y_extent.add(function_y_extent(x_extent));
        next.y = fitted(y_extent, view.y_log).value_or(view.y);
        apply(next, false);
    }

    void set_auto_range(bool on)
    {
        if (on == auto_range)
            return;
        // Changes the flag and announces it, but does not fit; `Plot::set_auto_range` does that
        // afterwards.
        auto_range = on;
        Q_EMIT q.autoRangeChanged();
    }

    // A range the user chose with a gesture, or the application with `set_range`: kept while
    // the curves change.
    void show(Viewport const& next)
    {
        // Turned off before the new range is applied, so a refit still waiting in a bulk update
        // finds it off and leaves the chosen range alone.
        set_auto_range(false);
        apply(next, false);
        emit_pending();
    }

    void set_axis_text(QString& text, QString const& value, bool unit)
    {
        if (value == text)
            return;
        text = value;
        // A title takes up room beside the canvas, so the canvas may change with it.
        relayout();
        // Only the units are properties with a notify signal; the titles have none.
        if (unit)
            Q_EMIT q.axisTextsChanged();
        emit_pending();
    }

    void set_color(QColor& slot, QColor const& color)
    {
        if (color == slot)
            return;
        slot = color;
        // Hands the new colours to the axes layer, which gets them together with its content.
        relayout();
        Q_EMIT q.colorsChanged();
    }

    void set_log(bool x_axis, bool on)
    {
        auto next = view;
        // Refers to the copy, so `view` keeps the old scale until `apply` takes over the new one.
        auto& log = x_axis ? next.x_log : next.y_log;
        if (on == log)
            return;
        log = on;
        auto& range = x_axis ? next.x : next.y;
        // A range that suits a linear axis may not suit a logarithmic one, which cannot show zero
        // or negative values.
        range = clamped(range, on);
        apply(next, true);
        if (x_axis)
            Q_EMIT q.xLogChanged();
        else
            Q_EMIT q.yLogChanged();
        // The extents depend on the scale, so an automatic range is fitted again. This follows the
        // scale's signal, whose handlers therefore still see the clamped range.
        refit();
        emit_pending();
    }

    void emit_pending()
    {
        if (in_bulk())
            return;
        // The flag is cleared before the signal goes out, so a handler that changes the range
        // again records and announces its own change.
        if (std::exchange(range_changed, false))
            Q_EMIT range->changed();
        if (std::exchange(canvas_changed, false))
            Q_EMIT q.canvasRectChanged();
    }
};

} // namespace detail

Plot::Plot(QQuickItem* parent)
    : QQuickItem(parent)
    , d(std::make_unique<detail::PlotPrivate>(*this))
{
    // Gives the plot a valid layout before the first curve arrives. Nothing can be connected yet,
    // so the changes it records are dropped.
    d->relayout();
    d->range_changed = false;
    d->canvas_changed = false;
}

Plot::~Plot()
{
    // The curves go with the plot's children, after this destructor; they must not call back.
    for (auto* curve : d->curves)
        curve->detach_from_plot();
}

void Plot::set_x_title(QString const& title)
{
    d->set_axis_text(d->x_title, title, false);
}

void Plot::set_y_title(QString const& title)
{
    d->set_axis_text(d->y_title, title, false);
}

void Plot::set_x_unit(QString const& unit)
{
    d->set_axis_text(d->x_unit, unit, true);
}

void Plot::set_y_unit(QString const& unit)
{
    d->set_axis_text(d->y_unit, unit, true);
}

QString Plot::x_title() const
{
    return d->x_title;
}

QString Plot::y_title() const
{
    return d->y_title;
}

QString Plot::xUnit() const
{
    return d->x_unit;
}

QString Plot::yUnit() const
{
    return d->y_unit;
}

void Plot::begin_bulk_update()
{
    ++d->bulk_depth;
}

void Plot::finish_bulk_update()
{
    // An unmatched finish would make the depth negative and upset the pairs that follow.
    if (d->bulk_depth == 0)
        throw std::logic_error("finish_bulk_update without begin_bulk_update");
    if (--d->bulk_depth > 0)
        return;
    // New rows come first, then the announcement for changed ones, then the refit, and the signals
    // last. The depth is already zero here; otherwise `refit` would only postpone itself again.
    d->model->publish_new_rows(d->curves);
    if (std::exchange(d->rows_changed, false))
        d->model->all_rows_changed();
    if (std::exchange(d->refit_wanted, false))
        d->refit();
    d->emit_pending();
}

QRectF Plot::canvasRect() const
{
    return d->view.canvas;
}

PlotRange* Plot::range() const
{
    return d->range;
}

Viewport const& Plot::viewport() const
{
    return d->view;
}

QQuickItem* Plot::curve_layer() const
{
    return &d->layer.curves_parent();
}

Viewport const& Plot::drawn_viewport() const
{
    return d->layer.drawn();
}

void Plot::set_range(AxisRange const& x, AxisRange const& y)
{
    auto next = d->view;
    next.x = clamped(x, next.x_log);
    next.y = clamped(y, next.y_log);
    d->show(next);
}

bool Plot::autoRange() const
{
    return d->auto_range;
}

void Plot::set_auto_range(bool on)
{
    d->set_auto_range(on);
    // Runs even if the flag was already on, which makes setting it again a way to refit. When
    // turned off, `refit` returns at once.
    d->refit();
    d->emit_pending();
}

bool Plot::xLog() const
{
    return d->view.x_log;
}

void Plot::set_x_log(bool on)
{
    d->set_log(true, on);
}

bool Plot::yLog() const
{
    return d->view.y_log;
}

void Plot::set_y_log(bool on)
{
    d->set_log(false, on);
}

QAbstractItemModel* Plot::curves() const
{
    return d->model;
}

std::span<PlotCurve* const> Plot::curve_items() const
{
    return d->curves;
}

QColor Plot::textColor() const
{
    return d->colors.text;
}

void Plot::set_text_color(QColor const& color)
{
    d->set_color(d->colors.text, color);
}

QColor Plot::axisColor() const
{
    return d->colors.axis;
}

void Plot::set_axis_color(QColor const& color)
{
    d->set_color(d->colors.axis, color);
}

QColor Plot::gridColor() const
{
    return d->colors.grid;
}

void Plot::set_grid_color(QColor const& color)
{
    d->set_color(d->colors.grid, color);
}

QVariant Plot::nearest_point(QPointF point) const
{
    // Distances stay squared to avoid a root per sample: the limit is 24 * 24 = 576, so a sample
    // 10 pixels across and 20 down (500) qualifies. The strict comparison below keeps the first of
    // two equally near samples.
    auto best = nearest_point_radius * nearest_point_radius;
    PlotCurve const* best_curve = nullptr;
    QPointF best_sample;
    // One pixel wider on each side, so that samples drawn on the canvas edge still count.
    auto const reach = d->view.canvas.adjusted(-1, -1, 1, 1);
    for (auto const* curve : d->curves) {
        if (curve->hidden())
            continue;
        for (auto const& sample : curve->samples()) {
            auto const px = d->view.to_px(sample);
            if (!px || !reach.contains(*px))
                continue;
            auto const delta = *px - point;
            if (auto const distance = QPointF::dotProduct(delta, delta); distance < best) {
                best = distance;
                best_curve = curve;
                best_sample = sample;
            }
        }
    }
    // Arrives in QML as null; an empty QVariant would be undefined there.
    if (!best_curve)
        return QVariant::fromValue(nullptr);
    return QVariantMap{{QStringLiteral("color"), best_curve->color()}, {QStringLiteral("logical"), best_sample}};
}

void Plot::move_px(qreal dx, qreal dy)
{
    d->show(d->view.moved_px(dx, dy));
}

void Plot::zoom_towards_px(QPointF point, qreal step)
{
    d->show(d->view.zoomed_towards_px(point, step));
}

void Plot::zoom_to_rect_px(QRectF rect)
{
    d->show(d->view.zoomed_to_rect_px(rect));
}

void Plot::geometryChange(QRectF const& new_geometry, QRectF const& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    // A plain move changes neither the layout nor the canvas, which is in the item's own
    // coordinates.
    if (new_geometry.size() == old_geometry.size())
        return;
    d->relayout();
    d->refit(); // function curves were sampled for the new width
    d->emit_pending();
}

void Plot::curve_added(PlotCurve& curve)
{
    d->curves.push_back(&curve);
    // No refit here; that happens when the curve reports its samples.
    if (!d->in_bulk())
        d->model->publish_new_rows(d->curves);
}

void Plot::curve_removed(PlotCurve& curve)
{
    std::erase(d->curves, &curve);
    // Done at once even in a bulk update, so the model does not hold on to the pointer of a curve
    // that is going away.
    d->model->remove_row(curve);
    d->refit();
    d->emit_pending();
}

void Plot::curve_row_changed(PlotCurve& curve)
{
    if (!d->in_bulk()) {
        d->model->row_changed(curve);
        return;
    }
    // Rows that the bulk update adds are announced with their data anyway.
    auto const position = std::ranges::find(d->curves, &curve) - d->curves.begin();
    // With three published rows and two curves added in this bulk update, positions 0 to 2 set the
    // flag, while 3 and 4 do not.
    d->rows_changed = d->rows_changed || position < d->model->rowCount();
}

void Plot::curve_samples_changed(PlotCurve&)
{
    d->refit();
    d->emit_pending();
}

void Plot::write_bound(bool x_axis, bool lower, double value)
{
    auto next = d->view;
    auto& axis = x_axis ? next.x : next.y;
    axis = with_bound(axis, lower ? AxisBound::Lower : AxisBound::Upper, value, x_axis ? next.x_log : next.y_log);
    // Calls `apply` directly instead of `show`, which would turn the automatic range off. While
    // that is on, the next refit may replace the written bound.
    d->apply(next, false);
    d->emit_pending();
}

} // namespace osr::foundation::plot

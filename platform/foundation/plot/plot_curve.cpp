#include "foundation/plot/plot_curve.h"

#include "foundation/plot/axis_range.h"
#include "foundation/plot/detail/curve_decimation.h"
#include "foundation/plot/detail/curve_node.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/viewport.h"

#include <QMatrix4x4>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace osr::foundation::plot {

namespace detail {

struct CurveExtents {
    std::array<AxisExtent, 2> x; // [linear, logarithmic]
    std::array<AxisExtent, 2> y;
};

// What the function sampling was made for; a change of any of it samples again.
struct CurveSampling {
    AxisRange x;
    bool x_log = false;
    int count = 0;

    friend bool operator==(CurveSampling const&, CurveSampling const&) = default;
};

// The x range and pixel columns the drawn points were decimated for.
struct DecimatedStretch {
    AxisRange x;
    double columns = 0.0;
    bool x_log = false;

    [[nodiscard]] bool serves(Viewport const& view) const
    {
        return view.x == x && view.canvas.width() == columns && view.x_log == x_log;
    }
};

} // namespace detail

namespace {

using detail::CurveExtents;
using detail::CurveSampling;
using detail::DecimatedStretch;

constexpr float line_width = 1.5f;
// A function curve takes a sample every this many pixels of the canvas width.
constexpr double function_sample_px = 2.0;
constexpr int min_function_samples = 64;
constexpr int max_function_samples = 4096;
// Function values beyond this are drawn as gaps: they would overflow the vertex data.
constexpr double max_function_value = 1e30;

CurveExtents extents_of(std::span<QPointF const> points)
{
    CurveExtents extents;
    for (auto const& point : points) {
        for (auto const log : {false, true}) {
            extents.x[log].add(point.x(), log);
            extents.y[log].add(point.y(), log);
        }
    }
    return extents;
}

} // namespace

namespace detail {

struct PlotCurvePrivate {
    Plot* plot = nullptr;
    QString name;
    QColor color = Qt::black;
    Symbol symbol = Symbol::None;
    int symbol_size = 6;
    Qt::PenStyle pen_style = Qt::SolidLine;
    bool skip_model = false;
    bool hidden = false;

    std::vector<QPointF> samples;
    std::function<double(double)> function;
    std::optional<CurveSampling> sampling;
    CurveExtents extents;
    // Set while the drawn points are the samples decimated to the view's pixel columns.
    std::optional<DecimatedStretch> decimation;

    // What the scene graph has to catch up with.
    bool points_dirty = true;
    bool style_dirty = true;
    // The origin of the vertex data in axis units.
    QPointF origin;

    [[nodiscard]] bool with_line() const { return pen_style != Qt::NoPen; }
    [[nodiscard]] bool with_symbols() const { return symbol != Symbol::None && symbol_size > 0; }

    [[nodiscard]] CurveSampling sampling_for(Viewport const& view) const
    {
        auto const count = static_cast<int>(view.canvas.width() / function_sample_px);
        return {view.x, view.x_log, std::clamp(count, min_function_samples, max_function_samples)};
    }

    void sample_function(CurveSampling const& wanted)
    {
        sampling = wanted;
        samples.resize(static_cast<std::size_t>(wanted.count));
        auto const lower = *to_axis(wanted.x.lower, wanted.x_log);
        auto const step = (*to_axis(wanted.x.upper, wanted.x_log) - lower) / (wanted.count - 1);
        for (auto i = 0; i < wanted.count; ++i) {
            auto const x = from_axis(lower + step * i, wanted.x_log);
            auto const y = function(x);
            samples[static_cast<std::size_t>(i)] =
                QPointF(x, std::abs(y) <= max_function_value ? y : std::numeric_limits<double>::quiet_NaN());
        }
        extents = extents_of(samples);
        points_dirty = true;
    }

    // More samples than the canvas has pixel columns draw no more than one point per column would.
    [[nodiscard]] bool needs_decimation(Viewport const& view) const
    {
        return view.canvas.width() >= 1.0 && static_cast<double>(samples.size()) > view.canvas.width();
    }

    // Whether the drawn points still show the samples as the view shows them.
    [[nodiscard]] bool points_serve(Viewport const& view) const
    {
        return decimation ? decimation->serves(view) : !needs_decimation(view);
    }

    // The points drawn, in axis units relative to the samples' centre, with gaps where an axis
    // cannot show a sample: the samples, or where they outnumber the pixel columns, the samples
    // decimated to the columns.
    std::vector<CurvePoint> vertex_points(Viewport const& view)
    {
        auto points = axis_points(view);
        decimation.reset();
        if (!needs_decimation(view))
            return points;
        decimation = DecimatedStretch{view.x, view.canvas.width(), view.x_log};
        auto const left = *to_axis(view.x.lower, view.x_log) - origin.x();
        return detail::decimated(points, {left, 1.0 / view.x_scale(), static_cast<int>(std::ceil(view.canvas.width()))});
    }

    // The samples in axis units relative to their centre; gaps where an axis cannot show a sample.
    std::vector<CurvePoint> axis_points(Viewport const& view)
    {
        auto const& x_extent = extents.x[view.x_log];
        auto const& y_extent = extents.y[view.y_log];
        origin = QPointF(x_extent.empty ? 0.0 : (*to_axis(x_extent.min, view.x_log) + *to_axis(x_extent.max, view.x_log)) / 2,
                         y_extent.empty ? 0.0 : (*to_axis(y_extent.min, view.y_log) + *to_axis(y_extent.max, view.y_log)) / 2);
        std::vector<CurvePoint> points;
        points.reserve(samples.size());
        constexpr auto gap = std::numeric_limits<float>::quiet_NaN();
        for (auto const& sample : samples) {
            auto const x = to_axis(sample.x(), view.x_log);
            auto const y = to_axis(sample.y(), view.y_log);
            points.push_back(x && y ? CurvePoint{static_cast<float>(*x - origin.x()), static_cast<float>(*y - origin.y())}
                                    : CurvePoint{gap, gap});
        }
        return points;
    }

    // Vertex data space -> the curve item's pixels (the item covers the canvas).
    [[nodiscard]] QMatrix4x4 matrix(Viewport const& view) const
    {
        auto const sx = view.x_scale();
        auto const sy = view.y_scale();
        auto const tx = (origin.x() - *to_axis(view.x.lower, view.x_log)) * sx;
        auto const ty = view.canvas.height() - (origin.y() - *to_axis(view.y.lower, view.y_log)) * sy;
        return QMatrix4x4(static_cast<float>(sx), 0, 0, static_cast<float>(tx), //
                          0, static_cast<float>(-sy), 0, static_cast<float>(ty), //
                          0, 0, 1, 0,                                           //
                          0, 0, 0, 1);
    }
};

} // namespace detail

PlotCurve::PlotCurve(QQuickItem* plot)
    : QQuickItem(plot)
    , d(std::make_unique<detail::PlotCurvePrivate>())
{
    d->plot = qobject_cast<Plot*>(plot);
    if (!d->plot)
        throw std::invalid_argument("A plot curve needs its plot as parent item.");
    setFlag(ItemHasContents);
    // Drawn into the plot's curve layer, which a clip cuts off where the canvas ends.
    setParentItem(d->plot->curve_layer());
    d->plot->curve_added(*this);
    follow_view(false);
}

PlotCurve::~PlotCurve()
{
    if (d->plot) // null once the plot is being destroyed
        d->plot->curve_removed(*this);
}

QString PlotCurve::name() const
{
    return d->name;
}

void PlotCurve::set_name(QString const& name)
{
    if (name == d->name)
        return;
    d->name = name;
    row_changed();
}

QColor PlotCurve::color() const
{
    return d->color;
}

void PlotCurve::set_color(QColor const& color)
{
    if (color == d->color)
        return;
    d->color = color;
    d->style_dirty = true;
    update();
    row_changed();
}

Symbol PlotCurve::symbol() const
{
    return d->symbol;
}

void PlotCurve::set_symbol(Symbol symbol)
{
    if (symbol == d->symbol)
        return;
    auto const had_symbols = d->with_symbols();
    d->symbol = symbol;
    d->points_dirty = d->points_dirty || had_symbols != d->with_symbols();
    d->style_dirty = true;
    update();
}

int PlotCurve::symbol_size() const
{
    return d->symbol_size;
}

void PlotCurve::set_symbol_size(int pixels)
{
    pixels = std::max(0, pixels);
    if (pixels == d->symbol_size)
        return;
    auto const had_symbols = d->with_symbols();
    d->symbol_size = pixels;
    d->points_dirty = d->points_dirty || had_symbols != d->with_symbols();
    d->style_dirty = true;
    update();
}

Qt::PenStyle PlotCurve::pen_style() const
{
    return d->pen_style;
}

void PlotCurve::set_pen_style(Qt::PenStyle style)
{
    if (style == d->pen_style)
        return;
    auto const had_line = d->with_line();
    d->pen_style = style;
    d->points_dirty = d->points_dirty || had_line != d->with_line();
    update();
}

bool PlotCurve::skip_model() const
{
    return d->skip_model;
}

void PlotCurve::set_skip_model(bool skip)
{
    if (skip == d->skip_model)
        return;
    d->skip_model = skip;
    row_changed();
}

bool PlotCurve::hidden() const
{
    return d->hidden;
}

void PlotCurve::set_hidden(bool hidden)
{
    if (hidden == d->hidden)
        return;
    d->hidden = hidden;
    setVisible(!hidden);
    row_changed();
    d->plot->curve_samples_changed(*this);
}

void PlotCurve::set_samples(std::span<QPointF const> points)
{
    d->function = nullptr;
    d->sampling.reset();
    d->samples.assign(points.begin(), points.end());
    d->extents = extents_of(d->samples);
    d->points_dirty = true;
    update();
    d->plot->curve_samples_changed(*this);
}

void PlotCurve::set_samples(std::function<double(double)> function)
{
    if (!function) {
        set_samples(std::span<QPointF const>());
        return;
    }
    d->function = std::move(function);
    d->sample_function(d->sampling_for(d->plot->drawn_viewport()));
    update();
    d->plot->curve_samples_changed(*this);
}

std::span<QPointF const> PlotCurve::samples() const
{
    return d->samples;
}

bool PlotCurve::is_function() const
{
    return static_cast<bool>(d->function);
}

AxisExtent const& PlotCurve::x_extent(bool log) const
{
    return d->extents.x[log];
}

AxisExtent const& PlotCurve::y_extent(bool log) const
{
    return d->extents.y[log];
}

void PlotCurve::row_changed()
{
    d->plot->curve_row_changed(*this);
}

void PlotCurve::detach_from_plot()
{
    d->plot = nullptr;
}

void PlotCurve::follow_view(bool scales)
{
    auto const& view = d->plot->drawn_viewport();
    setSize(view.canvas.size());
    if (d->function) {
        if (auto const wanted = d->sampling_for(view); wanted != d->sampling)
            d->sample_function(wanted);
    }
    d->points_dirty = d->points_dirty || scales || !d->points_serve(view);
    update();
}

QSGNode* PlotCurve::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*)
{
    auto* node = old_node ? static_cast<detail::CurveNode*>(old_node) : new detail::CurveNode;
    auto const& view = d->plot->drawn_viewport();
    if (!old_node || d->style_dirty) {
        node->set_style(d->color, line_width, static_cast<float>(d->symbol_size));
        d->style_dirty = false;
    }
    if (!old_node || d->points_dirty) {
        node->set_points(d->vertex_points(view), d->with_line(), d->with_symbols());
        d->points_dirty = false;
    }
    node->setMatrix(d->matrix(view));
    return node;
}

} // namespace osr::foundation::plot

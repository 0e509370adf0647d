#pragma once

#include "foundation/plot/symbol.h"

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QString>

#include <functional>
#include <memory>
#include <span>

namespace osr::foundation::plot {

class Plot;
struct AxisExtent;

namespace detail {
struct PlotCurvePrivate;
struct PlotPrivate;
}

// One curve of a plot, a row of the plot's `curves` model. Made with its plot as parent item, it
// lives and dies with the plot (drawn in the plot's curve layer). Draws a line through its samples
// (unless its pen style is Qt::NoPen; every other style draws a solid line) and its symbol at each
// sample, in its colour. The samples are points in data units, or a function of x that the plot
// samples across its visible x range and the reach of a pan beyond it, and samples again whenever
// it lays its curves out anew. GUI thread only.
class PlotCurve : public QQuickItem {
    Q_OBJECT

public:
    // `plot` is the plot the curve belongs to (a `Plot`).
    explicit PlotCurve(QQuickItem* plot);
    ~PlotCurve() override;

    [[nodiscard]] QString name() const;
    void set_name(QString const& name);
    [[nodiscard]] QColor color() const;
    void set_color(QColor const& color);
    [[nodiscard]] Symbol symbol() const;
    void set_symbol(Symbol symbol);
    // The symbol's diameter in pixels.
    [[nodiscard]] int symbol_size() const;
    void set_symbol_size(int pixels);
    [[nodiscard]] Qt::PenStyle pen_style() const;
    void set_pen_style(Qt::PenStyle style);
    // Marks the curve as one that a legend leaves out (the model's `skipModel` role).
    [[nodiscard]] bool skip_model() const;
    void set_skip_model(bool skip);
    // A hidden curve is neither drawn, fitted by the automatic range, nor found by `nearest_point`.
    [[nodiscard]] bool hidden() const;
    void set_hidden(bool hidden);

    // Replaces the samples with `points`, in their order; an empty span clears the curve.
    void set_samples(std::span<QPointF const> points);
    // Makes the curve show `function` across the plot's x range; an empty function clears the
    // curve.
    void set_samples(std::function<double(double)> function);

    // The points drawn: the samples given, or the function's latest sampling.
    [[nodiscard]] std::span<QPointF const> samples() const;
    [[nodiscard]] bool is_function() const;

protected:
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* data) override;

private:
    friend class Plot;
    friend struct detail::PlotPrivate;
    // Called by the plot when what it shows changed: `scales` when an axis changed between
    // linear and logarithmic, which changes the curve's vertex data too.
    void follow_view(bool scales);
    [[nodiscard]] AxisExtent const& x_extent(bool log) const;
    [[nodiscard]] AxisExtent const& y_extent(bool log) const;
    void row_changed();
    void detach_from_plot();

    std::unique_ptr<detail::PlotCurvePrivate> d;
};

} // namespace osr::foundation::plot

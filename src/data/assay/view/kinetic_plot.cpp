/*
 * Draws an assay's kinetic series as curves of a plot and redraws them when the assay reports a
 * changed kinetic result. The first drawing and the signal handler share one list of curves, so a
 * refresh reuses the curves already there and adds those still lacking. The axes are built once,
 * from the first series; a refresh touches the curves alone.
 */
#include "data/assay/view/kinetic_plot.h"

#include "data/assay/assay_log.h"
#include "data/assay/base_assay.h"
#include "data/assay/view/plot_with_axes.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>

#include <chrono>
#include <span>
#include <vector>

namespace data::assay::view {

namespace {

using osr::foundation::plot::Plot;
using osr::foundation::plot::PlotCurve;
using KineticCurves = std::shared_ptr<QList<QPointer<PlotCurve>>>;
using Shape = KineticPlotSeries::Shape;

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A plate's wells are small joined dots, a cuvette's readings larger loose ones.
void ensure_kinetic_curves(Plot& plot, KineticCurves const& curves, Shape shape, std::size_t count)
{
    // The list grows but never shrinks, and a curve keeps the style it was created with, so the
    // shape matters only for curves added by this call.
    while (static_cast<std::size_t>(curves->size()) < count) {
        auto* curve = new PlotCurve(&plot);
        curve->set_symbol(osr::foundation::plot::Symbol::Circle);
        curve->set_color(QColor(0x00, 0x0F, 0xA0));
        if (shape == Shape::PerWell) {
            curve->set_skip_model(true);
            curve->set_symbol_size(4);
            curve->set_pen_style(Qt::SolidLine);
        } else {
            curve->set_symbol_size(7);
        }
        curves->append(curve);
    }
}

// Gives curve j the name and points of series j, in one bulk update of the plot; curves beyond the
// series are emptied.
void fill_kinetic_plot(BaseAssay const& assay, Plot& plot, KineticCurves const& curves,
                       KineticPlotSeries const& series)
{
    auto const start = std::chrono::steady_clock::now();
    plot.begin_bulk_update();
    ensure_kinetic_curves(plot, curves, series.shape, series.series.size());
    for (qsizetype j = 0; j < curves->size(); ++j) {
        auto* curve = curves->at(j).data();
        // A QPointer turns null when its curve is destroyed. The entry stays in the list, so curve
        // j still matches series j.
        if (curve == nullptr)
            continue;
        std::vector<QPointF> points;
        if (static_cast<std::size_t>(j) < series.series.size()) {
            auto const& shown = series.series[static_cast<std::size_t>(j)];
            curve->set_name(shown.name);
            points.reserve(shown.points.size());
            for (auto const& point : shown.points)
                points.emplace_back(point.x, point.y);
        } else {
            // A surplus curve also gets the empty `points` below, so it stays in the plot without
            // a name or samples.
            curve->set_name({});
        }
        curve->set_samples(std::span<QPointF const>(points));
    }
    plot.finish_bulk_update();
    app_log()->debug("Updated kinetic plot for {} in {:.3f}s", assay, seconds_since(start));
}

} // namespace

std::unique_ptr<Plot> make_kinetic_plot(BaseAssay const& assay)
{
    // A series prepared beforehand saves computing it here; without one it is computed on the
    // spot.
    auto series = assay.take_prepared_kinetic_plot_series();
    if (!series)
        series = assay.kinetic_plot_series();
    if (!series)
        return nullptr;
    auto plot = make_plot_with_axes(series->axes);

    auto curves = std::make_shared<QList<QPointer<PlotCurve>>>();
    fill_kinetic_plot(assay, *plot, curves, *series);
    auto* raw_plot = plot.get();
    // With the plot as context object, Qt drops the connection when either the plot or the assay
    // is destroyed, which keeps the captured reference and raw pointer from outliving their
    // objects. The captured shared pointer keeps the curve list alive after this function returns.
    QObject::connect(&assay, &BaseAssay::kinetic_result_changed, raw_plot, [&assay, raw_plot, curves] {
        // When the assay yields no series, the curves keep what they last showed.
        if (auto const refreshed = assay.kinetic_plot_series())
            fill_kinetic_plot(assay, *raw_plot, curves, *refreshed);
    });
    return plot;
}

} // namespace data::assay::view

/*
 * Builds the standard-curve plot and ties it to the assay. One series read at the start decides
 * whether there is a plot at all, its axes and whether it has a standards curve. The curves are
 * made empty and then filled by refit and refresh_points, the same two helpers that later answer
 * the assay's signals, so the first drawing and the updates cannot differ.
 */
#include "data/assay/view/regression_plot.h"

#include "data/assay/base_assay.h"
#include "data/assay/view/plot_with_axes.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "foundation/math/image_function.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"
#include "highlight/theme_color.h"

#include <QColor>
#include <QPointF>

#include <map>
#include <vector>

namespace data::assay::view {

namespace {

using osr::foundation::plot::Plot;
using osr::foundation::plot::PlotCurve;
using Curves = std::map<well_data::LabelType, PlotCurve*>;

PlotCurve* make_points_curve(Plot& plot, QColor const& color, QString const& name)
{
    auto* curve = new PlotCurve(&plot);
    curve->set_color(color);
    curve->set_pen_style(Qt::NoPen);
    curve->set_symbol(osr::foundation::plot::Symbol::Circle);
    curve->set_symbol_size(7);
    curve->set_name(name);
    return curve;
}

// Makes the function anew from the algorithm and parameters in force. If they yield none, the
// curve gets an empty span, so that the previous fit does not stay on show.
void refit(BaseAssay const& assay, PlotCurve& curve)
{
    auto const parameters = assay.fitting_parameters()->parameters();
    if (auto function = osr::foundation::math::make_image_function(assay.effective_fitting_algorithm(), parameters))
        curve.set_samples(std::move(function));
    else
        curve.set_samples(std::span<QPointF const>{});
}

// The points of the category's curve as the assay's series has them now.
void refresh_points(BaseAssay const& assay, Curves const& curves, well_data::LabelType type)
{
    // The set of curves is fixed when the plot is built: a result for a category without a curve,
    // such as standards that came later, is passed over.
    auto const curve = curves.find(type);
    if (curve == curves.end())
        return;
    auto const series = assay.regression_plot_series();
    if (!series)
        return;
    std::vector<QPointF> points;
    // Standards that are missing now count as an empty list, which empties their curve.
    auto const shown = type == well_data::LabelType::Standards
                           ? series->standards.value_or(std::vector<osr::foundation::math::Point2D>{})
                           : series->samples;
    for (auto const& point : shown)
        points.emplace_back(point.x, point.y);
    curve->second->set_samples(points);
}

} // namespace

std::unique_ptr<Plot> make_regression_plot(BaseAssay const& assay)
{
    auto const series = assay.regression_plot_series();
    if (!series)
        return nullptr;
    auto plot = make_plot_with_axes(series->axes);

    auto const standards_color = osr::highlight::theme_color(osr::highlight::ThemeColor::ComponentKnown);
    auto* fitted = new PlotCurve(plot.get());
    fitted->set_color(standards_color);
    //% "Concentration Curve"
    fitted->set_name(qtTrId("legend-concentration-curve"));
    fitted->set_skip_model(true);

    Curves curves;
    //% "Samples"
    curves[well_data::LabelType::Samples] = make_points_curve(*plot, Qt::black, qtTrId("legend-samples"));
    if (series->standards)
        //% "Standards"
        curves[well_data::LabelType::Standards] = make_points_curve(*plot, standards_color, qtTrId("legend-standards"));

    auto const* accessor = assay.fitting_parameters();
    auto const refit_curve = [&assay, fitted] { refit(assay, *fitted); };
    // The plot is the context of these connections, so they end with it and the captured curve
    // pointers are not used afterwards.
    QObject::connect(accessor, &fitting::FittingsParametersAccessor::parameters_reset, plot.get(), refit_curve);
    QObject::connect(accessor, &fitting::FittingsParametersAccessor::parameter_changed, plot.get(), refit_curve);
    // The map is captured by value because the local one is gone once this function returns.
    QObject::connect(&assay, &BaseAssay::fitting_result_changed, plot.get(),
                     [&assay, curves](well_data::LabelType type) { refresh_points(assay, curves, type); });

    // The signals report later changes only, so the first fill is done by hand.
    refit_curve();
    for (auto const& [type, curve] : curves)
        refresh_points(assay, curves, type);
    return plot;
}

} // namespace data::assay::view

// The plot series of a Pelquin assay: its kinetic readings and its standard curve.

#include "data/assay/pelquin/pelquin_assay.h"

#include "data/assay/pelquin/detail/pelquin_evaluation_helpers.h"
#include "data/assay/plot_series.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace data::assay::pelquin {

namespace {

// The kinetic result's points with x in the display unit; points that are not finite are left out.
std::vector<osr::foundation::math::Point2D> kinetic_points(PelquinAssay const& assay, double divisor)
{
    std::vector<osr::foundation::math::Point2D> points;
    for (auto const& point : assay.kinetic_result()) {
        auto const x = point.x / divisor;
        if (std::isfinite(x) && std::isfinite(point.y))
            points.push_back({x, point.y});
    }
    return points;
}

// The standards' curve points hold their concentrations read back off the curve, so without a
// curve they have none: those are shown at their known concentrations, and a failed fit keeps its
// standards in sight beside the reason.
std::vector<osr::foundation::math::Point2D> standards_points(PelquinAssay const& assay)
{
    auto points = assay.fitting_result(well_data::LabelType::Standards);
    auto const known = detail::make_standards_points(
        detail::filter_measurements_by_label_type(assay.measurements(), well_data::LabelType::Standards));
    for (std::size_t i = 0; i < std::min(points.size(), known.size()); ++i)
        if (!std::isfinite(points[i].x))
            points[i].x = known[i].x;
    return points;
}

} // namespace

std::optional<KineticPlotSeries> PelquinAssay::kinetic_plot_series() const
{
    auto const typed = protocol();
    if (typed->measurement_method() != protocol::MeasurementMethod::Kinetic) {
        log_no_kinetic_plot();
        return std::nullopt;
    }
    auto const time = kinetic_time_unit(typed->kinetic_duration_unit());
    return KineticPlotSeries{kinetic_axes(time, absorbance_axis_title(), QStringLiteral("OD")),
                             KineticPlotSeries::Shape::Readings,
                             {PlotSeries{{}, kinetic_points(*this, time.seconds)}}};
}

std::optional<RegressionPlotSeries> PelquinAssay::regression_plot_series() const
{
    auto const typed = protocol();
    if (typed->analysis() != protocol::Analysis::Regression) {
        log_no_regression_plot();
        return std::nullopt;
    }
    RegressionPlotSeries plot{
        regression_axes(typed->q_evaluation_unit(), absorbance_axis_title(), QStringLiteral("OD")),
        fitting_result(well_data::LabelType::Samples), std::nullopt};
    if (typed->with_standard())
        plot.standards = standards_points(*this);
    return plot;
}

} // namespace data::assay::pelquin

#include "data/assay/pelquin/pelquin_assay.h"

#include "data/assay/detail/base_assay_p.h"
#include "data/assay/pelquin/detail/pelquin_evaluation_helpers.h"
#include "data/assay/regression_plot.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"

#include <QColor>
#include <QPointF>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace data::assay::pelquin {

namespace {

// The kinetic result's points with x in the display unit; points that are not finite are left out.
std::vector<QPointF> kinetic_points(PelquinAssay const& assay, double divisor)
{
    std::vector<QPointF> points;
    for (auto const& point : assay.kinetic_result()) {
        auto const x = point.x / divisor;
        if (std::isfinite(x) && std::isfinite(point.y))
            points.emplace_back(x, point.y);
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

std::unique_ptr<osr::foundation::plot::Plot> PelquinAssay::make_kinetic_plot() const
{
    auto const typed = protocol();
    if (typed->measurement_method() != protocol::MeasurementMethod::Kinetic) {
        assay::detail::app_log()->error("Cannot make a kinetic plot for an endpoint assay.");
        return nullptr;
    }
    QString unit;
    double divisor = 0.0;
    switch (typed->kinetic_duration_unit()) {
    case protocol::TimeUnit::Seconds: unit = qtTrId("unit-seconds"), divisor = 1.0; break;
    case protocol::TimeUnit::Minutes: unit = qtTrId("unit-minutes"), divisor = 60.0; break;
    case protocol::TimeUnit::Hours: unit = qtTrId("unit-hours"), divisor = 3600.0; break;
    }
    auto plot = std::make_unique<osr::foundation::plot::Plot>();
    plot->set_x_title(qtTrId("axis-time"));
    plot->set_x_unit(unit);
    plot->set_y_title(absorbance_axis_title());
    plot->set_y_unit(QStringLiteral("OD"));
    QPointer curve = new osr::foundation::plot::PlotCurve(plot.get());
    curve->set_color(QColor(QRgb(0x000FA0)));
    curve->set_symbol(osr::foundation::plot::Symbol::Circle);
    curve->set_symbol_size(7);
    auto const refill = [this, curve, divisor] {
        if (curve)
            curve->set_samples(kinetic_points(*this, divisor));
    };
    connect(this, &BaseAssay::kinetic_result_changed, curve, refill);
    refill();
    return plot;
}

std::unique_ptr<osr::foundation::plot::Plot> PelquinAssay::make_regression_plot() const
{
    auto const typed = protocol();
    if (typed->analysis() != protocol::Analysis::Regression) {
        log_no_regression_plot();
        return nullptr;
    }
    return assay::make_regression_plot(*this, {typed->q_evaluation_unit(), absorbance_axis_title(), QStringLiteral("OD")},
                                       typed->with_standard(), [this] { return standards_points(*this); });
}

} // namespace data::assay::pelquin

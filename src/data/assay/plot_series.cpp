/*
 * Supplies the translated axis texts, the time-unit lengths and the log messages for an assay's
 * plots. A caller divides seconds by the length from kinetic_time_unit() and hands the same unit
 * to kinetic_axes().
 */
#include "data/assay/plot_series.h"

#include "data/assay/assay_log.h"

#include <utility>

namespace data::assay {

KineticTimeUnit kinetic_time_unit(protocol::TimeUnit unit)
{
    switch (unit) {
    case protocol::TimeUnit::Seconds: return {qtTrId("unit-seconds"), 1.0};
    // 90 seconds become 90 / 60.0 = 1.5 on the axis.
    case protocol::TimeUnit::Minutes: return {qtTrId("unit-minutes"), 60.0};
    case protocol::TimeUnit::Hours: return {qtTrId("unit-hours"), 3600.0};
    }
    // Dividing by this zero length gives infinity or NaN, and kinetic_plot_series() leaves such
    // points out.
    return {};
}

PlotAxes kinetic_axes(KineticTimeUnit const& time, QString y_title, QString y_unit)
{
    //% "Time"
    return {qtTrId("axis-time"), time.name, std::move(y_title), std::move(y_unit)};
}

PlotAxes regression_axes(QString x_unit, QString y_title, QString y_unit)
{
    //% "Concentration"
    return {qtTrId("axis-concentration"), std::move(x_unit), std::move(y_title), std::move(y_unit)};
}

void log_no_kinetic_plot()
{
    app_log()->error("Cannot make a kinetic plot for an endpoint assay.");
}

void log_no_regression_plot()
{
    app_log()->error("Cannot make a regression plot for a non-regression assay.");
}

QString absorbance_axis_title()
{
    //% "Absorbance"
    return qtTrId("axis-absorbance");
}

QString fluorescence_axis_title()
{
    //% "Fluorescence"
    return qtTrId("axis-fluorescence");
}

} // namespace data::assay

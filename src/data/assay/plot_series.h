#pragma once

// What an assay's plots show, as plain data: the axes and the points of each series. The view
// (data::assay::view) builds the plot items from it and asks the assay again when its readings
// (kinetic_result_changed) or a fitting result (fitting_result_changed) change.

#include "data/protocol/protocol_enums.h"
#include "foundation/math/point2d.h"

#include <QString>

#include <optional>
#include <vector>

namespace data::assay {

struct PlotAxes {
    QString x_title;
    QString x_unit;
    QString y_title;
    QString y_unit;
};

// A named run of points.
struct PlotSeries {
    QString name;
    std::vector<osr::foundation::math::Point2D> points;
};

// The readings over the time since the first cycle, x in the protocol's time unit.
struct KineticPlotSeries {
    // PerWell: one series per well of the plate layout, unnamed and empty beyond the wells read;
    // Readings: the one series of a cuvette's readings.
    enum class Shape { PerWell, Readings };

    PlotAxes axes;
    Shape shape = Shape::PerWell;
    std::vector<PlotSeries> series;
};

// The standard curve's points: the samples' and, where standards were measured, the standards'.
// The fitted curve is the assay's fitting in force (BaseAssay::effective_fitting_algorithm and
// fitting_parameters), which the view follows itself.
struct RegressionPlotSeries {
    PlotAxes axes;
    std::vector<osr::foundation::math::Point2D> samples;
    std::optional<std::vector<osr::foundation::math::Point2D>> standards;
};

// A kinetic protocol's time unit: its name, translated, and its length in seconds; an empty name
// and no length for a unit it does not know.
struct KineticTimeUnit {
    QString name;
    double seconds = 0.0;
};
[[nodiscard]] KineticTimeUnit kinetic_time_unit(protocol::TimeUnit unit);

// The axes of the kinetic plot (time over the readings) and of the standard curve
// (concentration over the readings), translated.
[[nodiscard]] PlotAxes kinetic_axes(KineticTimeUnit const& time, QString y_title, QString y_unit);
[[nodiscard]] PlotAxes regression_axes(QString x_unit, QString y_title, QString y_unit);

// Log that the assay's protocol makes no such plot.
void log_no_kinetic_plot();
void log_no_regression_plot();

// The y-axis titles of the readers' quantities, translated.
[[nodiscard]] QString absorbance_axis_title();
[[nodiscard]] QString fluorescence_axis_title();

} // namespace data::assay

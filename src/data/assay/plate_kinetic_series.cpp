// The kinetic plot series of a plate assay: one series per well, the readings over the time since
// the first cycle.

#include "data/assay/plate_assay.h"

#include "data/assay/plot_series.h"
#include "data/protocol/plate/plate_protocol.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

namespace data::assay {

namespace {

using KineticTimePoint = PlateAssay::TimePoint;

double seconds_from(KineticTimePoint from, KineticTimePoint to)
{
    auto const microseconds = std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
    return static_cast<double>(microseconds) / 1e6;
}

// The x of reading k of a well: the time its plate was read (its cycle's scheduled start, moved on
// by the time since the cycle's first plate; beyond the cycles its own time stamp, else the start
// plus the interval per reading), counted from the first cycle's scheduled start, in units of
// `unit_seconds`; without a schedule the reading's index times the interval. Several plates of
// one cycle each sit at their own time within it.
double reading_x(std::vector<PlateAssay::PlateTime> const& times, std::size_t k, KineticTimePoint timestamp,
                 double unit_seconds, std::int64_t interval_seconds)
{
    auto const by_index = interval_seconds < 1
                              ? 0.0
                              : static_cast<double>(interval_seconds) * static_cast<double>(k) / unit_seconds;
    if (times.empty())
        return by_index;
    auto const first = times.front().cycle_start;
    KineticTimePoint t{};
    if (k < times.size()) {
        t = times[k].read;
        if (times[k].cycle_start == KineticTimePoint{})
            return by_index;
    } else {
        t = timestamp != KineticTimePoint{}
                ? timestamp
                : first + std::chrono::seconds(interval_seconds * static_cast<std::int64_t>(k));
    }
    return seconds_from(first, t) / unit_seconds;
}

QString series_name(well_data::Label const& label)
{
    return std::visit([](auto const& l) { return QString::fromStdString(l.name); }, label);
}

} // namespace

std::optional<KineticPlotSeries> PlateAssay::kinetic_plot_series() const
{
    auto const protocol = plate_protocol();
    if (protocol->measurement_method() != protocol::MeasurementMethod::Kinetic) {
        log_no_kinetic_plot();
        return std::nullopt;
    }
    auto const time = kinetic_time_unit(protocol->kinetic_duration_unit());
    auto const interval = protocol->kinetic_interval();
    KineticPlotSeries plot{kinetic_axes(time, kinetic_plot_y_title(), kinetic_plot_y_unit()),
                           KineticPlotSeries::Shape::PerWell, {}};
    auto const wells = measurements();
    auto const times = kinetic_plate_times();
    for (auto const& well : wells) {
        auto& series = plot.series.emplace_back(PlotSeries{series_name(well.label), {}});
        series.points.reserve(well.measurements.size());
        for (std::size_t k = 0; k < well.measurements.size(); ++k) {
            auto const& reading = well.measurements[k];
            auto const x = reading_x(times, k, reading.timestamp, time.seconds, interval);
            if (std::isfinite(x) && std::isfinite(reading.value))
                series.points.push_back({x, reading.value});
        }
    }
    auto const layout_wells = static_cast<std::size_t>(std::max(protocol->plate_layout_well_count(), 0));
    if (plot.series.size() < layout_wells)
        plot.series.resize(layout_wells);
    return plot;
}

} // namespace data::assay

#include "data/assay/kinetic_plot.h"

#include "data/assay/detail/base_assay_p.h"
#include "data/assay/plate_assay.h"
#include "data/protocol/plate_protocol.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"

#include <QColor>

#include <chrono>
#include <cmath>
#include <vector>

namespace data::assay {

namespace {

using Clock = std::chrono::steady_clock;
using TimePoint = PlateAssay::TimePoint;

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double seconds_between(TimePoint from, TimePoint to)
{
    auto const microseconds = std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
    return static_cast<double>(microseconds) / 1e6;
}

// The x of reading k of a well: the time its plate was read, counted from the first cycle's
// scheduled start; several plates of one cycle each sit at their own time within it.
double reading_x(std::vector<PlateAssay::PlateTime> const& times, std::size_t k, TimePoint timestamp,
                 double unit_factor, std::int64_t interval_seconds)
{
    auto const by_index = interval_seconds < 1
                              ? 0.0
                              : static_cast<double>(interval_seconds) * static_cast<double>(k) / unit_factor;
    if (times.empty())
        return by_index;
    auto const first = times.front().cycle_start;
    TimePoint t{};
    if (k < times.size()) {
        t = times[k].read;
        if (times[k].cycle_start == TimePoint{})
            return by_index;
    } else {
        t = timestamp != TimePoint{} ? timestamp
                                      : first + std::chrono::seconds(interval_seconds * static_cast<std::int64_t>(k));
    }
    return seconds_between(first, t) / unit_factor;
}

QString display_name(well_data::Label const& label)
{
    return std::visit([](auto const& l) { return QString::fromStdString(l.name); }, label);
}

} // namespace

void ensure_kinetic_curves(osr::foundation::plot::Plot& plot, KineticCurves const& curves, std::size_t count)
{
    while (static_cast<std::size_t>(curves->size()) < count) {
        auto* curve = new osr::foundation::plot::PlotCurve(&plot);
        curve->set_skip_model(true);
        curve->set_symbol(osr::foundation::plot::Symbol::Circle);
        curve->set_symbol_size(4);
        curve->set_pen_style(Qt::SolidLine);
        curve->set_color(QColor(0x00, 0x0F, 0xA0));
        curves->append(curve);
    }
}

void fill_kinetic_plot(PlateAssay const& assay, osr::foundation::plot::Plot& plot, KineticCurves const& curves,
                       double unit_factor, std::int64_t interval_seconds)
{
    auto const start = Clock::now();
    auto const wells = assay.measurements();
    auto const times = assay.kinetic_plate_times();
    plot.begin_bulk_update();
    ensure_kinetic_curves(plot, curves, wells.size());
    for (qsizetype j = 0; j < curves->size(); ++j) {
        auto* curve = curves->at(j).data();
        if (curve == nullptr)
            continue;
        std::vector<QPointF> points;
        if (static_cast<std::size_t>(j) < wells.size()) {
            auto const& well = wells[static_cast<std::size_t>(j)];
            curve->set_name(display_name(well.label));
            for (std::size_t k = 0; k < well.measurements.size(); ++k) {
                auto const& reading = well.measurements[k];
                auto const x = reading_x(times, k, reading.timestamp, unit_factor, interval_seconds);
                if (std::isfinite(x) && std::isfinite(reading.value))
                    points.emplace_back(x, reading.value);
            }
        } else {
            curve->set_name({});
        }
        curve->set_samples(std::span<QPointF const>(points));
    }
    plot.finish_bulk_update();
    detail::app_log()->debug("Updated kinetic plot for {} in {:.3f}s", assay, seconds_since(start));
}

std::unique_ptr<osr::foundation::plot::Plot> PlateAssay::make_kinetic_plot() const
{
    auto const protocol = plate_protocol();
    if (protocol->measurement_method() != protocol::MeasurementMethod::Kinetic) {
        detail::app_log()->error("Cannot make a kinetic plot for an endpoint assay.");
        return nullptr;
    }
    QString unit;
    double factor = 0.0;
    switch (protocol->kinetic_duration_unit()) {
    case protocol::TimeUnit::Seconds: unit = qtTrId("unit-seconds"), factor = 1.0; break;
    case protocol::TimeUnit::Minutes: unit = qtTrId("unit-minutes"), factor = 60.0; break;
    case protocol::TimeUnit::Hours: unit = qtTrId("unit-hours"), factor = 3600.0; break;
    }
    auto plot = std::make_unique<osr::foundation::plot::Plot>();
    //% "Time"
    plot->set_x_title(qtTrId("axis-time"));
    plot->set_x_unit(unit);
    plot->set_y_title(kinetic_plot_y_title());
    plot->set_y_unit(kinetic_plot_y_unit());

    auto curves = std::make_shared<QList<QPointer<osr::foundation::plot::PlotCurve>>>();
    auto const start = Clock::now();
    plot->begin_bulk_update();
    ensure_kinetic_curves(*plot, curves, static_cast<std::size_t>(std::max(protocol->plate_layout_well_count(), 0)));
    plot->finish_bulk_update();
    detail::app_log()->debug("Initialized kinetic curves for {} in {:.3f}s", *this, seconds_since(start));

    auto const interval = protocol->kinetic_interval();
    fill_kinetic_plot(*this, *plot, curves, factor, interval);
    auto* raw_plot = plot.get();
    connect(this, &BaseAssay::kinetic_result_changed, raw_plot,
            [this, raw_plot, curves, factor, interval] { fill_kinetic_plot(*this, *raw_plot, curves, factor, interval); });
    return plot;
}

} // namespace data::assay

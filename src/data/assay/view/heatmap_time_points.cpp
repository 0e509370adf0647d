/*
 * Splits the result columns of a kinetic assay into consecutive groups, one per cycle, and places
 * columns left over in the last group or an extra one. Groups are first collected with their
 * elapsed seconds, because the labels are formatted against the longest time, which is known only
 * once the last group is in place. The column functions then pick the column that stands for a
 * group.
 */
#include "data/assay/view/heatmap_time_points.h"

#include "data/format/elapsed_time_to_string.h"
#include "data/protocol/plate/plate_protocol.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace data::assay::view {

namespace {

using TimePoint = PlateAssay::TimePoint;

// Whole seconds, truncated towards zero.
qint64 whole_seconds(TimePoint from, TimePoint to)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count() / 1'000'000;
}

struct Timed {
    HeatmapTimePoint point;
    qint64 elapsed = 0;
};

} // namespace

std::vector<HeatmapTimePoint> heatmap_time_points(PlateAssay const& assay, std::size_t measurement_names)
{
    if (!assay.is_kinetic())
        return {};
    auto const protocol = assay.plate_protocol();
    auto const plates = assay.kinetic_plate_counts();
    auto const schedule = assay.kinetic_measurement_schedule();
    qint64 const interval = protocol->kinetic_interval();
    auto const transient = assay.transient_scheduled_start();

    // Time zero is the first scheduled start; the transient start replaces it when the schedule is
    // empty. With neither, elapsed times come from the interval.
    std::optional<TimePoint> start;
    if (!schedule.empty())
        start = schedule.front();
    else if (transient)
        start = transient;

    // Starting from the protocol's duration and the last scheduled start lets the labels allow for
    // cycles that have no results yet.
    qint64 longest = protocol->kinetic_duration();
    if (start) {
        if (!schedule.empty())
            longest = std::max(longest, whole_seconds(*start, schedule.back()));
        if (transient)
            longest = std::max(longest, whole_seconds(*start, *transient));
    }
    auto const by_interval = [interval](std::size_t index) {
        return interval > 0 ? static_cast<qint64>(index) * interval : qint64{0};
    };

    std::vector<Timed> points;
    std::size_t total = 0;
    for (std::size_t i = 0; i < plates.size(); ++i) {
        auto const count = plates[i];
        // Cycles beyond the schedule are spaced by the interval: at 60 s, index 2 lies at 120 s.
        qint64 const elapsed = i < schedule.size() && start ? whole_seconds(*start, schedule[i]) : by_interval(i);
        // The running total is the group's first column: counts 2, 2 and 3 start at 0, 2 and 4.
        points.push_back({{total, count, {}}, elapsed});
        longest = std::max(longest, elapsed);
        total += count;
    }
    auto const transient_elapsed = [&](qint64 otherwise) {
        return start && transient ? whole_seconds(*start, *transient) : otherwise;
    };
    if (measurement_names > total) {
        // Following on from those counts, 8 names against a total of 7 leave one column, which
        // joins the last group if the transient start equals the last scheduled one.
        if (!points.empty() && transient && !schedule.empty() && schedule.back() == *transient) {
            points.back().point.measurement_count += measurement_names - total;
        } else {
            qint64 const elapsed = transient_elapsed(by_interval(points.size()));
            points.push_back({{total, measurement_names - total, {}}, elapsed});
            longest = std::max(longest, elapsed);
        }
    } else if (points.empty() && assay.has_transient_measurement()) {
        // With neither cycles nor result columns, a live reading still gets a time point, of count
        // 1 at column 0.
        qint64 const elapsed = transient_elapsed(0);
        points.push_back({{0, measurement_names > 0 ? measurement_names : 1, {}}, elapsed});
        longest = std::max(longest, elapsed);
    }

    std::vector<HeatmapTimePoint> result;
    result.reserve(points.size());
    for (auto& timed : points) {
        timed.point.label = format::elapsed_time_to_string(timed.elapsed, longest);
        result.push_back(std::move(timed.point));
    }
    return result;
}

std::size_t heatmap_time_point_column(HeatmapTimePoint const& point, bool newest)
{
    // The count check also keeps the unsigned subtraction from wrapping at 0. First column 4 with
    // count 3 gives 6.
    if (newest && point.measurement_count > 0)
        return point.first_measurement + point.measurement_count - 1;
    return point.first_measurement;
}

std::size_t heatmap_opening_column(PlateAssay const& assay)
{
    auto const time_points = heatmap_time_points(assay, assay.plate_well_result_headers().size());
    return time_points.empty() ? 0 : heatmap_time_point_column(time_points.back(), true);
}

} // namespace data::assay::view

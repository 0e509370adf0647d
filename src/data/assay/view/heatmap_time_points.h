#pragma once

// The time points of a kinetic plate result that the heat map's timeline steps through: each
// groups the result columns of one kinetic cycle and is labelled with its time since the run's
// start.

#include "data/assay/plate_assay.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace data::assay::view {

struct HeatmapTimePoint {
    std::size_t first_measurement = 0; // result column
    std::size_t measurement_count = 0;
    QString label;

    bool operator==(HeatmapTimePoint const&) const = default;
};

// One time point per kinetic cycle of the assay, in run order; result columns beyond the cycles
// (the live reading) join the last cycle when they belong to its scheduled start, else make a time
// point of their own. An assay that is not kinetic has none.
[[nodiscard]] std::vector<HeatmapTimePoint> heatmap_time_points(PlateAssay const& assay,
                                                                std::size_t measurement_names);

// The result column that shows the time point: its newest when asked for and it has any, else its
// first.
[[nodiscard]] std::size_t heatmap_time_point_column(HeatmapTimePoint const& point, bool newest);

// The result column the heat map shows of an assay when it is opened: the newest of a kinetic run,
// else the first.
[[nodiscard]] std::size_t heatmap_opening_column(PlateAssay const& assay);

} // namespace data::assay::view

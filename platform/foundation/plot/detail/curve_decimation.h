#pragma once

#include "foundation/plot/detail/curve_node.h"

#include <span>
#include <vector>

namespace osr::foundation::plot::detail {

// A stretch of the x axis cut into columns one pixel wide, in the vertex space of a curve's points.
struct ColumnGrid {
    double left = 0.0;
    double column_width = 1.0;
    int columns = 0;
};

// The points of a curve, in their order, that draw what all of them draw at the grid's resolution.
// A run of consecutive points within one column keeps its first and last point and those with its
// smallest and largest y: every segment of the run lies within the column, and its vertical reach
// is drawn whole, so the drawn envelope stays as it was. A run beyond either end of the grid keeps
// its first and last point, which join the line to the grid; a run of gaps keeps one gap. So a
// curve keeps at most four points per column and a few more, however many it has.
[[nodiscard]] std::vector<CurvePoint> decimated(std::span<CurvePoint const> points, ColumnGrid const& grid);

} // namespace osr::foundation::plot::detail

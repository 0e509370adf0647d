/*
 * Thins a curve to what its pixel columns can show, in one pass. `decimated` cuts the points into
 * runs of consecutive points with the same column_of result, and keep_run appends the few that
 * matter from each run, in curve order. The points need not be sorted by x: a curve that returns
 * to a column simply starts another run there.
 */
#include "foundation/plot/detail/curve_decimation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace osr::foundation::plot::detail {

namespace {

// Both markers are negative, so neither can equal a real column or the column count.
constexpr std::int64_t gap_run = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t left_run = -1;

// The column a point lies in, `left_run` before the grid, the column count beyond it, `gap_run`
// for a gap.
std::int64_t column_of(CurvePoint const& point, ColumnGrid const& grid)
{
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return gap_run;
    auto const column = std::floor((static_cast<double>(point.x) - grid.left) / grid.column_width);
    if (column < 0.0)
        return left_run;
    // Limited while still a double, because converting a value too large for the integer type is
    // undefined.
    return static_cast<std::int64_t>(std::min(column, static_cast<double>(grid.columns)));
}

void keep_run(std::span<CurvePoint const> run, std::int64_t column, ColumnGrid const& grid, std::vector<CurvePoint>& kept)
{
    if (column == gap_run) {
        kept.push_back(run.front());
        return;
    }
    // The run must not be empty, or the last index would wrap around; the caller's runs hold at
    // least one point. The middle two entries repeat the first point unless extremes are looked
    // up.
    std::array<std::size_t, 4> chosen{0, 0, 0, run.size() - 1};
    if (column != left_run && column != grid.columns) {
        auto const by_y = [](CurvePoint const& a, CurvePoint const& b) { return a.y < b.y; };
        auto const [lowest, highest] = std::ranges::minmax_element(run, by_y);
        chosen[1] = static_cast<std::size_t>(lowest - run.begin());
        chosen[2] = static_cast<std::size_t>(highest - run.begin());
    }
    // Sorting restores curve order and brings repeats together: with the lowest at 3 and the
    // highest at 0 in a run of five, 0, 3, 0, 4 becomes 0, 3, 4.
    std::ranges::sort(chosen);
    auto const distinct = std::ranges::unique(chosen);
    for (auto const* index = chosen.begin(); index != distinct.begin(); ++index)
        kept.push_back(run[*index]);
}

} // namespace

std::vector<CurvePoint> decimated(std::span<CurvePoint const> points, ColumnGrid const& grid)
{
    std::vector<CurvePoint> kept;
    // Only an estimate, which the vector may outgrow; a negative column count is taken as 0.
    kept.reserve(std::min(points.size(), 4 * static_cast<std::size_t>(std::max(grid.columns, 0)) + 8));
    std::size_t start = 0;
    while (start < points.size()) {
        auto const column = column_of(points[start], grid);
        auto end = start + 1;
        while (end < points.size() && column_of(points[end], grid) == column)
            ++end;
        keep_run(points.subspan(start, end - start), column, grid, kept);
        start = end;
    }
    return kept;
}

} // namespace osr::foundation::plot::detail

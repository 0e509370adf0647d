#include "data/assay/extrapolation.h"

#include <QLatin1String>

#include <algorithm>
#include <cmath>

namespace data::assay {

char const* const extrapolated_mark = "*";

StandardRange standard_range(std::span<osr::foundation::math::Point2D const> standards)
{
    auto range = no_standards;
    for (auto const& point : standards) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            continue;
        range.lowest = std::isnan(range.lowest) ? point.x : std::min(range.lowest, point.x);
        range.highest = std::isnan(range.highest) ? point.x : std::max(range.highest, point.x);
    }
    return range;
}

bool is_extrapolated(StandardRange const& range, double concentration, double factor)
{
    if (!std::isfinite(concentration) || !std::isfinite(factor) || std::isnan(range.lowest))
        return false;
    // A standard read back exactly at the edge stays inside whatever the rounding of the inverse.
    constexpr double rounding = 1e-9;
    auto const lowest = std::min(range.lowest * factor, range.highest * factor);
    auto const highest = std::max(range.lowest * factor, range.highest * factor);
    return concentration < lowest - rounding * std::abs(lowest) || concentration > highest + rounding * std::abs(highest);
}

void mark_extrapolated(osr::foundation::data::v2::NumberSpec& spec)
{
    // Made in place: GCC 12 warns of an overlapping copy in the optional string's assignment
    // from a C string (-Wrestrict), which copies nothing that overlaps.
    spec.prefix.emplace(extrapolated_mark);
}

bool is_marked_extrapolated(format::NumberDisplaySpec const& spec)
{
    return spec.prefix == QLatin1String(extrapolated_mark);
}

} // namespace data::assay

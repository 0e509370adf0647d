#pragma once

#include "foundation/plot/axis_range.h"

#include <QString>

#include <vector>

class QLocale;

namespace osr::foundation::plot {

// A tick mark of an axis: major ticks carry a label and a grid line, minor ones (the 2..9 between
// the decades of a logarithmic axis) only a short mark.
struct Tick {
    double value = 0.0; // in data units
    bool major = true;
    QString label;

    friend bool operator==(Tick const&, Tick const&) = default;
};

// The ticks of an axis `length_px` long whose labels want `spacing_px` between them: on a linear
// axis steps of 1, 2 or 5 times a power of ten, on a logarithmic axis the decades (or every n-th
// decade) with their minor ticks, and within less than a decade linear steps again. The labels are
// numbers of `locale` without group separators, with as many decimals as the step needs.
[[nodiscard]] std::vector<Tick> axis_ticks(AxisRange range, bool log, double length_px, double spacing_px,
                                           QLocale const& locale);

} // namespace osr::foundation::plot

#pragma once

// Concentrations read off a standard curve beyond its standards. A sample's back-fitted
// concentration outside the lowest..highest standard concentration is extrapolated: its cell carries a mark in
// front of the number (the number format's prefix, so stored results keep their keys and older
// results read as they did), which the result table explains and the CSV keeps. The mark is
// decided when the evaluation makes the cell.

#include "data/format/number_display_spec.h"
#include "foundation/data/v2/number_spec.h"
#include "foundation/math/non_finite.h"
#include "foundation/math/point2d.h"

#include <span>

namespace data::assay {

// The mark in front of an extrapolated concentration.
extern char const* const extrapolated_mark;

// The lowest and highest concentration of the standards a curve was fitted to; NaN for both
// without a standard (a curve given by its parameters).
struct StandardRange {
    double lowest = osr::foundation::math::nan;
    double highest = osr::foundation::math::nan;
};
inline constexpr StandardRange no_standards{};
// Over the points with a finite concentration and reading.
StandardRange standard_range(std::span<osr::foundation::math::Point2D const> standards);

// Whether `concentration`, a back-fitted one times `factor` (the dilution), lies outside the
// range times that factor. A value that is not finite, or a range without standards, is not.
bool is_extrapolated(StandardRange const& range, double concentration, double factor = 1.0);

void mark_extrapolated(osr::foundation::data::v2::NumberSpec& spec);
bool is_marked_extrapolated(format::NumberDisplaySpec const& spec);

} // namespace data::assay

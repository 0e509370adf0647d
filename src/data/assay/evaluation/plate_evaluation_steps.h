#pragma once

// The arithmetic the plate evaluation graph runs before it lays out tables: blank subtraction, B0
// percentages, first readings, the values and variation of replicate groups, concentrations read
// off the standard curve and the points of the curve. Pure functions over the graph's values; none
// rejects its input: missing values travel on as NaN or as an absent optional.

#include "data/assay/measurements.h"
#include "data/assay/evaluation/replicate_reduction.h"
#include "foundation/math/point2d.h"

#include <functional>
#include <optional>
#include <vector>

namespace data::assay::evaluation {

using PlateWells = std::vector<LabelledMeasurements>;
using PlateGroups = std::vector<ReducedLabelledMeasurements>;
using InverseFunction = std::function<double(double)>;

// A label that the subtraction takes as a blank: a blank control that is switched on, or a standard
// used as blank whose concentration is exactly 0.
bool is_subtracted_blank(well_data::Label const& label);
// A B0 control that is switched on.
bool is_applied_b0(well_data::Label const& label);

// Every reading j of every well lowered by the blank of reading j: the sum of the blank groups'
// means (summed and divided in single precision, as the readers' own software does). Blanks are
// the subtracted blank wells that are kept and have readings; without one nothing changes.
PlateWells subtract_blanks(PlateWells wells);
// The blank subtract_blanks lowers the first reading of every well by; 0 without blanks.
double first_blank(PlateWells const& wells);
// Every reading of every well that is no B0 control in percent of the mean of the kept B0 wells at
// that reading. Without a B0 control switched on nothing changes; where that mean is 0, NaN or
// missing the percentage is NaN, so that no raw reading passes for a percentage.
PlateWells to_b0_percentages(PlateWells wells);
// The first reading of each well; NaN for a well without one.
std::vector<double> first_values(PlateWells const& wells);
// Per group, the values of its members in member order; members beyond the values are skipped.
std::vector<std::vector<double>> grouped_values(PlateGroups const& groups, std::vector<double> const& values);
// Per group of two or more members, the coefficient of variation in percent (population standard
// deviation over the absolute mean) of its kept members' finite values; none with fewer than two
// such values, +inf for a mean of 0.
std::vector<std::optional<double>> variations(PlateGroups const& groups, std::vector<double> const& values);
// The first reading of each well through the curve's inverse; NaN for an excluded well, a well
// without reading and throughout without a function. With `use_dilution` a sample's value is
// multiplied by its dilution.
std::vector<double> concentrations(PlateWells const& wells, InverseFunction const& inverse, bool use_dilution);

// The wells of one category in well order, excluded ones too.
PlateWells wells_of_type(PlateWells const& wells, well_data::LabelType type);
// The kept standards.
PlateWells kept_standards(PlateWells const& wells);
// (known concentration, first reading) of each kept standard with a reading; replicates are not
// averaged.
std::vector<osr::foundation::math::Point2D> standards_points(PlateWells const& wells);
// Each well's known concentration; NaN for a well that is no standard.
std::vector<double> known_concentrations(PlateWells const& wells);
// (concentration i, first reading of well i) for each well with a reading, pairs beyond the
// shorter list left out.
std::vector<osr::foundation::math::Point2D> backfit_points(PlateWells const& wells,
                                                           std::vector<double> const& concentrations);

} // namespace data::assay::evaluation

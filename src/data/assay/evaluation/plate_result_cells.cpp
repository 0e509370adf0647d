/*
 * Turns readings, percentages and concentrations into table cells that hold a number with its
 * format and unit, several such numbers, or a text. Exclusion works on two levels: a group's flag
 * replaces the whole cell by a text id, a member's flag only that member's value. Units are
 * attached to finite values alone, so that no unit trails a text shown in place of a number.
 */
#include "data/assay/evaluation/plate_result_cells.h"

#include "data/assay/base_assay.h"
#include "data/assay/extrapolation.h"
#include "data/assay/plate_assay.h"
#include "data/assay/evaluation/replicate_reduction.h"
#include "data/format/number_specs.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace data::assay::evaluation {

namespace {

using osr::foundation::data::v2::DoubleValue;
using osr::foundation::data::v2::DoubleVectorValue;
using osr::foundation::data::v2::NumberSpec;

std::string const percent_unit = "%";

// Without a group, or with fewer flags than members, a member counts as not excluded.
bool is_member_excluded(ReducedLabelledMeasurements const* group, std::size_t member)
{
    return group != nullptr && member < group->member_excluded.size() && group->member_excluded[member];
}

NumberSpec with_unit(NumberSpec spec, std::string const& unit, double value)
{
    spec.suffix = std::isfinite(value) ? unit : std::string();
    return spec;
}

} // namespace

//% "Excluded"
char const* const excluded_well_text_id = QT_TRID_NOOP("result-well-excluded");

ReadingFormat reading_format(PlateAssay const& assay)
{
    if (assay.reads_fluorescence())
        return {format::number_specs::FLUORESCENCE_SPEC, "RFU"};
    return {format::number_specs::ABSORBANCE_SPEC, "OD"};
}

std::string format_well_list(std::vector<std::size_t> const& wells, int columns)
{
    std::string text;
    for (auto const well : wells) {
        if (!text.empty())
            text += '\n';
        text += well_coordinate(well, static_cast<std::size_t>(std::max(columns, 0)));
    }
    return text;
}

DoubleValue make_readout_value(ReducedLabelledMeasurements const* group, std::size_t member, double value,
                               NumberSpec const& spec, std::string const& unit)
{
    // The value is replaced by NaN so that the cell shows the excluded text; the reading itself
    // does not reach the table.
    if (is_member_excluded(group, member)) {
        auto excluded = spec;
        excluded.nan_text_id = excluded_well_text_id;
        return {std::numeric_limits<double>::quiet_NaN(), excluded};
    }
    return {value, with_unit(spec, unit, value)};
}

table::ResultTableCell make_readout_cell(std::vector<double> const& values, NumberSpec const& spec,
                                         std::string const& unit, ReducedLabelledMeasurements const* group)
{
    // Comes before the test for no values, so an excluded group without readings still shows as
    // excluded rather than blank.
    if (group != nullptr && group->excluded)
        return std::string(excluded_well_text_id);
    if (values.empty())
        return std::string();
    if (values.size() == 1) {
        if (is_member_excluded(group, 0))
            return std::string(excluded_well_text_id);
        return make_readout_value(group, 0, values.front(), spec, unit);
    }
    DoubleVectorValue members;
    members.reserve(values.size());
    for (std::size_t k = 0; k < values.size(); ++k)
        members.push_back(make_readout_value(group, k, values[k], spec, unit));
    return members;
}

table::ResultTableCell make_percent_cell(std::vector<double> const& values, ReducedLabelledMeasurements const* group)
{
    return make_readout_cell(values, format::number_specs::PERCENT_SPEC, percent_unit, group);
}

table::ResultTableCell make_concentration_cell(std::string const& unit, double value, bool extrapolated)
{
    auto spec = with_unit(format::number_specs::CONCENTRATION_SPEC, unit, value);
    // Only NaN reads as out of range; an infinite value keeps the usual format, without a unit.
    if (std::isnan(value))
        spec.nan_text_id = QT_TRID_NOOP("quantity-out-of-range");
    if (extrapolated)
        mark_extrapolated(spec);
    return DoubleValue{value, spec};
}

// Prepares the formats once for a whole table. The 0.0 and NaN passed here only select whether the
// unit is attached; value() then copies the fitting cell and sets the number.
ReadingCells::ReadingCells(ReadingFormat const& format)
    : finite_{0.0, with_unit(format.spec, format.unit, 0.0)},
      not_finite_{0.0, with_unit(format.spec, format.unit, std::numeric_limits<double>::quiet_NaN())},
      missing_{std::numeric_limits<double>::quiet_NaN(), format.spec}
{
}

DoubleValue ReadingCells::value(double value) const
{
    auto cell = std::isfinite(value) ? finite_ : not_finite_;
    cell.value = value;
    return cell;
}

} // namespace data::assay::evaluation

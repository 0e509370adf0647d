#pragma once

// The cells of the plate result tables: well lists, readings of one well or of a replicate group
// with their unit, percentages and concentrations. A member the user excluded shows the exclusion
// text instead of its value; a value that is not finite carries no unit.

#include "data/table/table_data.h"
#include "foundation/data/v2/double_value.h"
#include "foundation/data/v2/number_spec.h"

#include <cstddef>
#include <string>
#include <vector>

namespace data::assay {
class PlateAssay;
}

namespace data::assay::evaluation {
struct ReducedLabelledMeasurements;

// The translation id shown for an excluded well's value.
extern char const* const excluded_well_text_id;

// How a plate assay's readings are shown: fluorescence in RFU without decimals, absorbance in OD
// with three.
struct ReadingFormat {
    osr::foundation::data::v2::NumberSpec spec;
    std::string unit;
};

ReadingFormat reading_format(PlateAssay const& assay);

// The coordinates of the wells ("B2" for 13 on 12 columns), one per line.
std::string format_well_list(std::vector<std::size_t> const& wells, int columns);

// Value `member` of `group` (none: not a group's value) with the unit; NaN with the exclusion text
// when that member is excluded.
osr::foundation::data::v2::DoubleValue make_readout_value(ReducedLabelledMeasurements const* group, std::size_t member,
                                                        double value,
                                                        osr::foundation::data::v2::NumberSpec const& spec,
                                                        std::string const& unit);
// The exclusion text for an all-excluded group, an empty text for no values, one value, or a list
// of values for several.
table::ResultTableCell make_readout_cell(std::vector<double> const& values,
                                         osr::foundation::data::v2::NumberSpec const& spec, std::string const& unit,
                                         ReducedLabelledMeasurements const* group);
table::ResultTableCell make_percent_cell(std::vector<double> const& values, ReducedLabelledMeasurements const* group);
// Always a number; NaN reads "out of range"; an extrapolated one carries the mark.
table::ResultTableCell make_concentration_cell(std::string const& unit, double value, bool extrapolated = false);
// The cells of single readings in one format, made once for the many cells of a per-well or
// kinetic table: a value with the unit when it is finite, without when not, and NaN in the plain
// format for a position without reading.
class ReadingCells {
public:
    explicit ReadingCells(ReadingFormat const& format);

    [[nodiscard]] osr::foundation::data::v2::DoubleValue value(double value) const;
    [[nodiscard]] osr::foundation::data::v2::DoubleValue const& missing() const { return missing_; }

private:
    osr::foundation::data::v2::DoubleValue finite_;
    osr::foundation::data::v2::DoubleValue not_finite_;
    osr::foundation::data::v2::DoubleValue missing_;
};

} // namespace data::assay::evaluation

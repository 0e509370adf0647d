#pragma once

// The result tables of a plate: the samples and standards tables of a regression with their
// replicate statistics, the blanks and B0 tables sized to the samples table, the samples table of
// an endpoint readout without evaluation, and the per-well tables of raw and processed readings.
// Column keys are stored as they stand; the result model makes display titles of them.

#include "data/assay/base_assay.h"
#include "data/assay/extrapolation.h"
#include "data/assay/evaluation/plate_evaluation_steps.h"
#include "data/assay/evaluation/plate_result_cells.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data::assay::evaluation {

using ResultTable = std::pair<std::vector<std::string>, BaseAssay::ResultRows>;
// The header with the raw rows and the processed rows.
using PlateWellTables = std::pair<std::vector<std::string>, std::pair<BaseAssay::ResultRows, BaseAssay::ResultRows>>;
using GroupedValues = std::vector<std::vector<double>>;
using Variations = std::vector<std::optional<double>>;

// What the groups of a plate have, over every category: a blank that is subtracted, a B0 control
// that is applied, a standard or sample (or other well) measured in replicate.
struct PlateFlags {
    bool blank = false;
    bool b0 = false;
    bool replicates = false;
};
PlateFlags plate_flags(PlateGroups const& groups);

// What a samples or standards table is made of, fixed when its node is built.
struct LabelTableSettings {
    well_data::LabelType type = well_data::LabelType::Samples;
    bool with_rows = true;
    std::string concentration_unit;
    int columns = 12;
    bool use_dilution = false; // the samples' concentrations are times their dilution
};

// The values of a samples or standards table, element i of each belonging to group i.
struct LabelTableInputs {
    PlateGroups const& groups;
    GroupedValues const& readings;             // the members' raw readings
    GroupedValues const& corrected;            // the members' blank-corrected readings
    std::vector<double> const& means;          // the group's corrected mean; bounds the rows
    std::vector<double> const& mean_b0;        // the group mean in percent of B0
    GroupedValues const& b0;                   // the members' percentages of B0
    Variations const& corrected_variation;     // of the members' corrected readings
    Variations const& concentration_variation; // of the members' concentrations
    std::vector<double> const& concentrations; // the group's concentration
    StandardRange const& range;                // of the standards the curve was fitted to
};

ResultTable make_label_result_table(LabelTableSettings const& settings, ReadingFormat const& format,
                                    LabelTableInputs const& inputs);
// The blanks (Subtraction) or B0 table, its header and rows padded or cut to `columns` keys.
ResultTable make_control_result_table(well_data::ControlLabelType kind, ReadingFormat const& format, int plate_columns,
                                      PlateGroups const& groups, GroupedValues const& readings,
                                      GroupedValues const& corrected, std::size_t columns);
// The samples of an endpoint readout without evaluation: per reading position the raw readings,
// the corrected ones when a blank is subtracted and their mean when there are replicates.
ResultTable make_endpoint_result_table(ReadingFormat const& format, int plate_columns, PlateGroups const& groups,
                                       PlateWells const& raw, PlateWells const& corrected);
// One row per well and one column per reading position, titled by the first quantity text found
// at that position ("value 1", ... where none is).
PlateWellTables make_plate_well_tables(ReadingFormat const& format, PlateWells const& raw, PlateWells const& processed);

} // namespace data::assay::evaluation

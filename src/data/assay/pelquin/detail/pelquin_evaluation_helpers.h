#pragma once

// The arithmetic and table building of the single-cuvette evaluation: pure functions the graph's
// nodes run. None throws for missing data: a missing blank corrects nothing, a missing reading
// gives NaN or an empty cell, a failed formula a NaN result cell.

#include "data/assay/base_assay.h"
#include "data/assay/extrapolation.h"
#include "data/assay/measurements.h"
#include "foundation/flow/batch_evaluator.h"
#include "foundation/math/formula_environment.h"
#include "foundation/math/point2d.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data::assay::pelquin::detail {

using Entries = std::vector<LabelledMeasurements>;
using Rows = BaseAssay::ResultRows;
using Points = std::vector<osr::foundation::math::Point2D>;
using FormulaResults = osr::foundation::flow::FormulaResults<double>;
using osr::foundation::math::FormulaEnvironment;

Entries filter_measurements_by_label_type(Entries const& entries, well_data::LabelType type);

// Every reading of every entry but the blanks lowered by the first blank's first reading.
Entries make_single_blank_substracted_measurements(Entries entries);
// Every reading k of every entry but the blanks lowered by the first blank's reading k; NaN where
// the blank has no such reading.
Entries make_blank_substracted_measurements(Entries entries);

// The base environment with the entry's readings as "OD" and its dilution (1 but for samples) as
// "DILUTION", one environment per entry; a variable of the base wins over both.
std::vector<FormulaEnvironment> make_row_environments(FormulaEnvironment const& base, Entries const& entries);
// Each value times the first element of "DILUTION" in its environment; errors stay as they are.
FormulaResults make_diluted_results(FormulaResults results, std::vector<FormulaEnvironment> const& environments);

// Logs each entry the formula gave no value, with the formula's own words.
void log_formula_failures(std::string_view formula, Entries const& entries, FormulaResults const& results);

// One point (known concentration, first reading) per entry with a reading; x is NaN for an entry
// that is no standard.
Points make_standards_points(Entries const& entries);
// Each entry's first reading through the curve's inverse; NaN throughout without a function.
std::vector<double> make_backfit_values(std::function<double(double)> const& inverse, Entries const& entries);
// The values multiplied by the samples' dilutions.
std::vector<double> make_undiluted_values(std::vector<double> const& values, Entries const& entries);
// (value, first reading) per entry that has a reading.
Points make_backfit_points(std::vector<double> const& values, Entries const& entries);

// Name, readings, then empty cells up to `extra` + the first entry's reading count.
Rows make_simple_result_table(Entries const& entries, std::size_t extra);
// The reading columns a stored readout count stands for: a count from a file is bounded like the
// counts a protocol accepts (0..1000), so a damaged one cannot make millions of empty cells.
std::size_t readout_columns(int stored_count);
// Name, `readout_count` reading columns (at most 1000; more when an entry has more readings), the
// corrected readings when given, the dilution column when asked for, the formula result; a result
// the formula gave none of shows why in its place.
Rows make_evaluated_result_table(bool with_dilution, std::size_t readout_count, Entries const& measured,
                                 FormulaResults const& results, std::string_view unit,
                                 std::optional<Entries> const& corrected);
// Number, elapsed time, measured reading (when given) and processed reading per reading of the one
// kinetic entry; a reading whose measured value is NaN has no row.
Rows make_kinetic_result_table(Entries const& processed, std::optional<Entries> const& measured);
// (seconds since the first reading, reading) per reading of the one kinetic entry.
Points make_kinetic_points(Entries const& entries);
// Name, the raw reading when given, the processed one, the dilution (samples) or the known
// concentration (standards), the back-fitted concentration: a sample's marked extrapolated outside
// the standards' `range` (times its dilution where the concentrations are diluted).
Rows make_backfit_result_table_with_optional_raw(Entries const& entries, std::vector<double> const& values,
                                                 bool with_dilution, bool with_standard, std::string_view unit,
                                                 StandardRange const& range, std::optional<Entries> const& raw);
Rows make_backfit_result_table(Entries const& entries, std::vector<double> const& values, bool with_dilution,
                               bool with_standard, std::string_view unit, StandardRange const& range = no_standards);

} // namespace data::assay::pelquin::detail

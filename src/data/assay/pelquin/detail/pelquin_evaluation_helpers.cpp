/*
 * Turns labelled readings into the rows and points that a Pelquin evaluation shows. Entries are
 * filtered by label type and blank-corrected; then they either feed formula environments, whose
 * results are diluted and tabulated, or are read back through an inverse curve, undiluted and
 * tabulated. Kinetic readings take a path of their own, with time counted from the first reading.
 * The functions share no state besides the log and match their parallel lists by index, so lists
 * passed together must keep the same order; where lengths differ, most stop at the shorter one.
 */
#include "data/assay/pelquin/detail/pelquin_evaluation_helpers.h"

#include "data/assay/assay_log.h"
#include "data/assay/formula_failure.h"
#include "data/assay/label_identity.h"
#include "data/well_data/label_name.h"
#include "data/format/number_specs.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "foundation/math/formula.h"
#include "foundation/math/non_finite.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace data::assay::pelquin::detail {

namespace {

using osr::foundation::data::v2::DoubleValue;
using osr::foundation::data::v2::NumberSpec;
using Cell = table::ResultTableCell;
using Row = std::vector<Cell>;

using osr::foundation::math::nan;
constexpr std::int64_t microseconds_per_second = 1'000'000;
constexpr std::int64_t one_hour = 3600 * microseconds_per_second;

std::shared_ptr<spdlog::logger> log()
{
    return data::assay::app_log();
}

bool is_type(LabelledMeasurements const& entry, well_data::LabelType type)
{
    return label_type_of(entry.label) == type;
}

using well_data::name_of;

// Labels other than samples give 1.0, so multiplying by the result leaves their values unchanged.
double dilution_of(LabelledMeasurements const& entry)
{
    auto const* sample = std::get_if<well_data::UnknownLabel>(&entry.label);
    return sample != nullptr ? static_cast<double>(sample->dilution) : 1.0;
}

// An entry without readings gives NaN instead of being skipped, which keeps one value per entry in
// make_backfit_values.
double first_value(LabelledMeasurements const& entry)
{
    return entry.measurements.empty() ? nan : entry.measurements.front().value;
}

Cell reading_cell(double value)
{
    NumberSpec spec = format::number_specs::ABSORBANCE_SPEC;
    // The unit is dropped for NaN and infinity, so that no "OD" stands behind something that is
    // not a number.
    spec.suffix = std::isfinite(value) ? "OD" : "";
    return DoubleValue{value, spec};
}

Cell concentration_cell(double value, std::string_view unit, bool extrapolated = false)
{
    NumberSpec spec = format::number_specs::CONCENTRATION_SPEC;
    spec.suffix = std::isfinite(value) ? std::string(unit) : std::string();
    // The out-of-range text is set for NaN alone; an infinite value just loses its unit.
    if (std::isnan(value))
        spec.nan_text_id = QT_TRID_NOOP("quantity-out-of-range");
    if (extrapolated)
        mark_extrapolated(spec);
    return DoubleValue{value, spec};
}

// A result its formula gave none of: no number, out of range as any other, and why beside it,
// which is what shows in its place.
Cell failed_value_cell(osr::foundation::math::Formula::Error const& error)
{
    // concentration_cell returns a DoubleValue with its spec filled in, so the std::get and the
    // access to number_spec below hold.
    auto cell = concentration_cell(nan, {});
    std::get<DoubleValue>(cell).number_spec->nan_reason_id = value_failure_id(error);
    return cell;
}

Cell dilution_cell(double value)
{
    return DoubleValue{value, format::number_specs::DILUTION_SPEC};
}

// The entry's reading cells padded with empty cells to `columns`.
void append_readings(Row& row, LabelledMeasurements const& entry, std::size_t columns)
{
    for (auto const& measurement : entry.measurements)
        row.push_back(reading_cell(measurement.value));
    // Pads but never cuts: with columns = 3, two readings get one empty cell, while four readings
    // stay four cells and make the row longer.
    for (auto i = entry.measurements.size(); i < columns; ++i)
        row.emplace_back(std::string());
}

std::int64_t microseconds_of(WellMeasurement const& measurement)
{
    // The cast cuts off anything finer than a microsecond, so spans are computed in whole
    // microseconds.
    return std::chrono::duration_cast<std::chrono::microseconds>(measurement.timestamp.time_since_epoch()).count();
}

// Whole seconds of a span in microseconds, halves to the even second, the sign kept.
std::int64_t rounded_seconds(std::int64_t microseconds)
{
    auto const magnitude = microseconds < 0 ? -microseconds : microseconds;
    auto seconds = magnitude / microseconds_per_second;
    auto const rest = magnitude % microseconds_per_second;
    // Compares twice the rest, which keeps the test in integers. 2.5 s has an even 2 and stays 2,
    // 3.5 s has an odd 3 and becomes 4, and 2.6 s becomes 3.
    if (rest * 2 > microseconds_per_second || (rest * 2 == microseconds_per_second && seconds % 2 == 1))
        ++seconds;
    return microseconds < 0 ? -seconds : seconds;
}

std::string elapsed_text(std::int64_t seconds, bool with_hours)
{
    // Minutes are not wrapped at 60 here: 3600 s without hours reads "60m 00s". With hours, 3725 s
    // reads "1h 02m 05s".
    if (!with_hours)
        return fmt::format("{:02}m {:02}s", seconds / 60, seconds % 60);
    return fmt::format("{}h {:02}m {:02}s", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Shared by both blank corrections; blank_value gets a reading, the blank's readings and the
// reading's index. The first blank entry supplies the blank, further ones are not used, and blank
// entries keep their own readings. Without a blank, or with one that has no readings, the entries
// come back uncorrected.
template<class Blank>
Entries subtracted(Entries entries, Blank blank_value)
{
    auto const blank = std::ranges::find_if(entries, [](auto const& e) { return is_type(e, well_data::LabelType::Blanks); });
    if (blank == entries.end() || blank->measurements.empty())
        return entries;
    auto const blank_readings = blank->measurements;
    for (auto& entry : entries) {
        if (is_type(entry, well_data::LabelType::Blanks))
            continue;
        for (std::size_t k = 0; k < entry.measurements.size(); ++k)
            entry.measurements[k].value = blank_value(entry.measurements[k].value, blank_readings, k);
    }
    return entries;
}

// The first element of "DILUTION" (or its number), none when the environment has neither.
double const* dilution_in(FormulaEnvironment const& environment)
{
    auto const found = environment.find("DILUTION");
    if (found == environment.end())
        return nullptr;
    if (auto const* number = std::get_if<double>(&found->second))
        return number;
    // An empty vector counts as no dilution. The returned pointer leads into the environment and
    // is valid only while that entry stays in place.
    auto const* vector = std::get_if<std::vector<double>>(&found->second);
    return vector != nullptr && !vector->empty() ? vector->data() : nullptr;
}

} // namespace

// Keeps the order of the entries, so lists filtered by the same type from parallel inputs still
// match by index.
Entries filter_measurements_by_label_type(Entries const& entries, well_data::LabelType type)
{
    Entries selected;
    std::ranges::copy_if(entries, std::back_inserter(selected), [type](auto const& e) { return is_type(e, type); });
    return selected;
}

// Subtracts the blank's first reading from each reading of the other entries: with a blank of
// 0.10, the readings 0.50 and 0.70 become 0.40 and 0.60.
Entries make_single_blank_substracted_measurements(Entries entries)
{
    return subtracted(std::move(entries), [](double value, std::vector<WellMeasurement> const& blank, std::size_t) {
        return value - blank.front().value;
    });
}

Entries make_blank_substracted_measurements(Entries entries)
{
    return subtracted(std::move(entries), [](double value, std::vector<WellMeasurement> const& blank, std::size_t k) {
        // Readings are paired with the blank's by position. A blank of {0.10, 0.20} turns {0.50,
        // 0.70, 0.90} into 0.40, 0.50 and NaN, as the third reading has no partner; a NaN in the
        // blank likewise makes the result NaN.
        if (k >= blank.size() || std::isnan(blank[k].value))
            return nan;
        return value - blank[k].value;
    });
}

std::vector<FormulaEnvironment> make_row_environments(FormulaEnvironment const& base, Entries const& entries)
{
    std::vector<FormulaEnvironment> environments;
    environments.reserve(entries.size());
    for (auto const& entry : entries) {
        // Each row starts from its own copy of the base, so what is added for one entry is not
        // seen by the others.
        auto& environment = environments.emplace_back(base);
        std::vector<double> readings;
        readings.reserve(entry.measurements.size());
        for (auto const& measurement : entry.measurements)
            readings.push_back(measurement.value);
        // try_emplace leaves an existing key alone, so an "OD" or "DILUTION" already in the base
        // wins over the entry's own. A single reading is still stored as a vector.
        environment.try_emplace("OD", std::move(readings));
        environment.try_emplace("DILUTION", std::vector<double>{dilution_of(entry)});
    }
    return environments;
}

// Multiplies each result by the dilution at the same index, so 2.0 with a dilution of 10 becomes
// 20.0. Results that already carry an error pass through with that error.
FormulaResults make_diluted_results(FormulaResults results, std::vector<FormulaEnvironment> const& environments)
{
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!results[i])
            continue;
        auto const* factor = i < environments.size() ? dilution_in(environments[i]) : nullptr;
        // A value without an environment or a dilution is replaced by an error rather than
        // returned undiluted, which could be taken for a final concentration.
        if (factor == nullptr)
            results[i] = std::unexpected(osr::foundation::math::Formula::Error{
                .code = static_cast<std::int32_t>(osr::foundation::math::Formula::ErrorCode::UnknownVariable),
                .position = -1,
                .message = "There is no dilution to apply.",
                .length = 0});
        else
            *results[i] *= *factor;
    }
    return results;
}

void log_formula_failures(std::string_view formula, Entries const& entries, FormulaResults const& results)
{
    // Results are matched to labels by index; anything beyond the shorter list is not logged.
    auto const count = std::min(entries.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!results[i])
            log()->warn("The formula '{}' gives '{}' no value: {}", formula, name_of(entries[i].label),
                        formula_failure_message(results[i].error()));
    }
}

// Makes the points for the curve, the known concentration as x and the first reading as y. Entries
// without readings are left out, so the points can be fewer than the entries and their indices
// need not agree.
Points make_standards_points(Entries const& entries)
{
    Points points;
    for (auto const& entry : entries) {
        if (entry.measurements.empty())
            continue;
        auto const* standard = std::get_if<well_data::KnownLabel>(&entry.label);
        // An entry that is not a standard still gives a point, with NaN as its x.
        auto const x = standard != nullptr ? static_cast<double>(standard->concentration) : nan;
        points.push_back({x, entry.measurements.front().value});
        log()->trace("Standard points: x:{} y:{}", points.back().x, points.back().y);
    }
    return points;
}

std::vector<double> make_backfit_values(std::function<double(double)> const& inverse, Entries const& entries)
{
    std::vector<double> values;
    values.reserve(entries.size());
    for (auto const& entry : entries)
        values.push_back(first_value(entry));
    // Starts out all NaN and keeps that when there is no inverse, since calling an empty
    // std::function would throw. The result has one value per entry either way.
    std::vector<double> results(values.size(), nan);
    if (inverse)
        std::ranges::transform(values, results.begin(), inverse);
    log()->trace("Backfitting. values: {}\n to: {}", values, results);
    return results;
}

std::vector<double> make_undiluted_values(std::vector<double> const& values, Entries const& entries)
{
    auto const count = std::min(values.size(), entries.size());
    std::vector<double> results;
    results.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto factor = 1.0;
        // Only samples are scaled: a value of 3.0 at a dilution of 5 becomes 15.0, while a
        // standard's 3.0 stays as it is.
        if (is_type(entries[i], well_data::LabelType::Samples)) {
            factor = dilution_of(entries[i]);
            log()->debug("Dilution factor: {}", factor);
        }
        results.push_back(values[i] * factor);
    }
    log()->trace("Undiluting values: {}\n to: {}", values, results);
    return results;
}

// Places each entry at its back-fitted concentration (x) and first reading (y). Entries without
// readings are skipped with a warning, so the indices of the points can differ from those of the
// entries.
Points make_backfit_points(std::vector<double> const& values, Entries const& entries)
{
    Points points;
    auto const count = std::min(values.size(), entries.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].measurements.empty()) {
            log()->warn("Missing measurement value for label: {}", name_of(entries[i].label));
            continue;
        }
        points.push_back({values[i], entries[i].measurements.front().value});
    }
    return points;
}

Rows make_simple_result_table(Entries const& entries, std::size_t extra)
{
    Rows rows;
    if (entries.empty())
        return rows;
    // The first entry sets the width for the whole table: with three readings and extra = 2, each
    // row is padded to five cells after the name.
    auto const width = extra + entries.front().measurements.size();
    for (auto const& entry : entries) {
        Row row{name_of(entry.label)};
        append_readings(row, entry, width);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::size_t readout_columns(int stored_count)
{
    // Clamped before the cast, because a negative int would turn into a huge std::size_t.
    return static_cast<std::size_t>(std::clamp(stored_count, 0, protocol::pelquin::PelquinProtocol::max_readout_count));
}

// Builds each row in a fixed order: name, measured readings, corrected readings if given, dilution
// if asked for, result. The columns before the result are padded with empty cells, so that it
// lines up between samples and other labels.
Rows make_evaluated_result_table(bool with_dilution, std::size_t readout_count, Entries const& measured,
                                 FormulaResults const& results, std::string_view unit,
                                 std::optional<Entries> const& corrected)
{
    readout_count = std::min(readout_count, static_cast<std::size_t>(protocol::pelquin::PelquinProtocol::max_readout_count));
    Rows rows;
    auto const count = std::min(measured.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto const& entry = measured[i];
        Row row{name_of(entry.label)};
        append_readings(row, entry, readout_count);
        if (corrected) {
            // A corrected list that is too short still gets its full block of empty cells,
            // otherwise the dilution and the result would slide to the left.
            if (i < corrected->size())
                append_readings(row, (*corrected)[i], readout_count);
            else
                row.insert(row.end(), readout_count, Cell(std::string()));
        }
        if (with_dilution) {
            if (is_type(entry, well_data::LabelType::Samples))
                row.push_back(dilution_cell(dilution_of(entry)));
            else
                row.emplace_back(std::string());
        }
        // A failed formula still fills the last column, with a NaN cell that carries the reason.
        row.push_back(results[i] ? concentration_cell(*results[i], unit) : failed_value_cell(results[i].error()));
        rows.push_back(std::move(row));
    }
    return rows;
}

Rows make_kinetic_result_table(Entries const& processed, std::optional<Entries> const& measured)
{
    // The kinetic table is made for a single entry; none or several give an empty table and a
    // trace message.
    if (processed.size() != 1) {
        log()->trace("Expect one kinetic sample but found: {}", processed.size());
        return {};
    }
    auto const& readings = processed.front().measurements;
    if (readings.empty())
        return {};
    auto const t0 = microseconds_of(readings.front());
    // Decided once from the last reading, so that the rows share one time format. The span must
    // exceed an hour: exactly 3600 s is still shown without hours.
    auto const with_hours = microseconds_of(readings.back()) - t0 > one_hour;
    auto const* raw = measured && !measured->empty() ? &measured->front().measurements : nullptr;
    Rows rows;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        // A measured list shorter than the processed one is the caller's fault; the reading is
        // then left out rather than read past the end.
        if (measured && (raw == nullptr || i >= raw->size()))
            continue;
        // The raw reading, where there is one, decides whether a row appears. A row whose
        // corrected value alone is NaN therefore stays.
        auto const x = raw != nullptr ? (*raw)[i].value : readings[i].value;
        if (std::isnan(x))
            continue;
        auto const elapsed = rounded_seconds(microseconds_of(readings[i]) - t0);
        // Numbered by position in the readings, so a skipped reading leaves a gap: if the second
        // of three is NaN, the rows are 1 and 3. The time is shown without its sign.
        Row row{fmt::format("{}", i + 1), elapsed_text(elapsed < 0 ? -elapsed : elapsed, with_hours)};
        if (raw != nullptr)
            row.push_back(reading_cell((*raw)[i].value));
        row.push_back(reading_cell(readings[i].value));
        rows.push_back(std::move(row));
    }
    return rows;
}

Points make_kinetic_points(Entries const& entries)
{
    if (entries.size() != 1) {
        log()->trace("Expect one kinetic sample but found: {}", entries.size());
        return {};
    }
    auto const& readings = entries.front().measurements;
    if (readings.empty()) {
        log()->trace("Expect at least one measurement for kinetic sample");
        return {};
    }
    auto const t0 = microseconds_of(readings.front());
    Points points;
    points.reserve(readings.size());
    // Unlike the table, the points keep NaN readings, and a reading stamped before the first one
    // keeps its negative time.
    for (auto const& reading : readings)
        points.push_back({static_cast<double>(rounded_seconds(microseconds_of(reading) - t0)), reading.value});
    return points;
}

// Builds the back-fit rows: name, raw reading if given, the reading used for the fit, a column
// that depends on the label, and the back-fitted concentration. Values, entries and raw readings
// belong together by index.
Rows make_backfit_result_table_with_optional_raw(Entries const& entries, std::vector<double> const& values,
                                                 bool with_dilution, bool with_standard, std::string_view unit,
                                                 StandardRange const& range, std::optional<Entries> const& raw)
{
    auto count = std::min(values.size(), entries.size());
    // The raw list limits the count too, which keeps (*raw)[i] below within bounds.
    if (raw)
        count = std::min(count, raw->size());
    auto const reading_or_empty = [](LabelledMeasurements const& entry) {
        return entry.measurements.empty() ? Cell(std::string()) : reading_cell(entry.measurements.front().value);
    };
    Rows rows;
    for (std::size_t i = 0; i < count; ++i) {
        auto const& entry = entries[i];
        Row row{name_of(entry.label)};
        if (raw)
            row.push_back(reading_or_empty((*raw)[i]));
        row.push_back(reading_or_empty(entry));
        auto const sample = is_type(entry, well_data::LabelType::Samples);
        if (sample) {
            // The dilution takes the place where a standard's row has its known concentration.
            // Without dilution, an empty cell holds that place if standards are shown too; with
            // neither flag there is no such cell.
            if (with_dilution)
                row.push_back(dilution_cell(dilution_of(entry)));
            else if (with_standard)
                row.emplace_back(std::string());
        } else if (auto const* standard = std::get_if<well_data::KnownLabel>(&entry.label)) {
            row.push_back(concentration_cell(static_cast<double>(standard->concentration), unit));
        }
        // A standard read back is the range itself, however near its edge it lands.
        auto const extrapolated =
            sample && is_extrapolated(range, values[i], with_dilution ? dilution_of(entry) : 1.0);
        row.push_back(concentration_cell(values[i], unit, extrapolated));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The same table without the raw column: std::nullopt leaves that cell out of the rows and the raw
// list out of the count.
Rows make_backfit_result_table(Entries const& entries, std::vector<double> const& values, bool with_dilution,
                               bool with_standard, std::string_view unit, StandardRange const& range)
{
    return make_backfit_result_table_with_optional_raw(entries, values, with_dilution, with_standard, unit, range,
                                                       std::nullopt);
}

} // namespace data::assay::pelquin::detail

/*
 * Turns the replicate groups of a kinetic readout into tables, one row per group and one column
 * per plate. Both table builders count the cycles of the groups that pass a test, build the header
 * from that count, and then read the number of value columns back from the header, so that a
 * column added for a plate still lacking gets a cell in every row. Titles join two sources by
 * position: entry i of the schedule gives the time and reading i of a group the quantity. All
 * times are relative to the first schedule entry; with an empty schedule the columns are numbered
 * instead.
 */
#include "data/assay/evaluation/plate_kinetic_tables.h"

#include "data/assay/label_identity.h"
#include "data/well_data/label_name.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

namespace data::assay::evaluation {

namespace {

using Cell = table::ResultTableCell;
using Row = std::vector<Cell>;
using std::chrono::system_clock;
using Test = std::function<bool(ReducedLabelledMeasurements const&)>;

constexpr std::int64_t seconds_per_hour = 3600;

using well_data::name_of;

// Cuts toward zero: 3599.9 s count as 3599 and stay below the hour.
std::int64_t whole_seconds_between(system_clock::time_point from, system_clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count() / 1'000'000;
}

// One answer for the whole table, so that all its titles share one format. The schedule is checked
// besides the duration because an infinite run has a duration of 0 and can still pass the hour.
bool reaches_an_hour(KineticTiming const& timing)
{
    if (timing.duration_seconds >= seconds_per_hour)
        return true;
    return std::ranges::any_of(timing.schedule, [&timing](auto const time) {
        return whole_seconds_between(timing.schedule.front(), time) >= seconds_per_hour;
    });
}

// The quantity of column i, from the first entry that passes the test and reads it; none when no
// entry does.
std::optional<std::string> column_quantity(PlateGroups const& groups, Test const& test, std::size_t i)
{
    auto const found = std::ranges::find_if(
        groups, [&](auto const& group) { return test(group) && group.measurements.size() > i; });
    if (found == groups.end())
        return std::nullopt;
    return found->measurements[i].quantity;
}

// With cycles at 0, 60 and 120 s and a duration of 180 s, column 1 gets "|01:00", while column 3,
// which lies beyond the schedule, gets "| >03:00". Without a quantity or a schedule column 3 is
// "value 4".
std::string column_key(KineticTiming const& timing, std::optional<std::string> const& quantity, bool named,
                       std::size_t i)
{
    std::string key;
    if (quantity && i < timing.schedule.size()) {
        key = "|" + elapsed_text(timing, timing.schedule[i]);
    } else if (quantity && !timing.schedule.empty()) {
        key = "| >" + elapsed_text(timing, timing.schedule.front() + std::chrono::seconds(timing.duration_seconds));
    }
    // A key that is not empty was built in a branch that requires a quantity, so the dereference
    // below always finds one.
    if (key.empty())
        return fmt::format("value {}", i + 1);
    // A cycle of several filter sets or wavelengths reads several plates at one time: the quantity
    // tells their columns apart.
    return named ? *quantity + key : key;
}

// The plates the last cycle lacks, when the plates read so far end in the first plates of a cycle:
// their quantities, each with the start of that cycle.
std::vector<std::string> missing_plates(KineticTiming const& timing, std::vector<std::optional<std::string>> const& read)
{
    auto const& whole = timing.cycle_quantities;
    // Cycles of A, B, C with 5 plates read give begun = 2: readings 3 and 4 must be A and B, and C
    // is returned. The size test also keeps the modulo from dividing by zero.
    auto const begun = whole.size() < 2 ? 0 : read.size() % whole.size();
    if (begun == 0 || timing.schedule.size() != read.size())
        return {};
    // A column without a quantity compares unequal to any string, so it ends the search with no
    // plates added.
    for (std::size_t plate = 0; plate < begun; ++plate)
        if (read[read.size() - begun + plate] != whole[plate])
            return {};
    return {whole.begin() + static_cast<std::ptrdiff_t>(begun), whole.end()};
}

// The columns of the plates read; after them, those the last cycle lacks. A run that reads several
// plates a cycle names the quantity of every column.
std::vector<std::string> kinetic_header(KineticTiming const& timing, PlateGroups const& groups, Test const& test,
                                        std::size_t cycles)
{
    std::vector<std::optional<std::string>> quantities;
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < cycles; ++i) {
        quantities.push_back(column_quantity(groups, test, i));
        if (quantities.back() && !quantities.back()->empty())
            distinct.insert(*quantities.back());
    }
    auto const named = distinct.size() > 1 || timing.cycle_quantities.size() > 1;
    std::vector<std::string> header{"name", "well"};
    for (std::size_t i = 0; i < cycles; ++i)
        header.push_back(column_key(timing, quantities[i], named, i));
    // Plates are returned only when the schedule has as many entries as there are columns, and at
    // least one, so back() exists and is the start of the unfinished cycle.
    for (auto const& quantity : missing_plates(timing, quantities))
        header.push_back(quantity + "|" + elapsed_text(timing, timing.schedule.back()));
    return header;
}

// `cycles` is the header's count of value columns and can exceed the group's readings; the surplus
// is filled with missing cells to keep all rows equally long.
Row kinetic_row(ReducedLabelledMeasurements const& group, ReadingCells const& cells, int plate_columns,
                std::size_t cycles, bool mark_excluded)
{
    Row row{name_of(group.label), format_well_list(group.member_indices, plate_columns)};
    row.reserve(2 + cycles);
    for (std::size_t i = 0; i < cycles; ++i) {
        if (mark_excluded)
            row.emplace_back(std::string(excluded_well_text_id));
        else if (i < group.measurements.size())
            row.emplace_back(cells.value(group.measurements[i].value));
        else
            row.emplace_back(cells.missing());
    }
    return row;
}

std::size_t cycle_count(PlateGroups const& groups, Test const& test)
{
    std::size_t cycles = 0;
    for (auto const& group : groups)
        if (test(group))
            cycles = std::max(cycles, group.measurements.size());
    return cycles;
}

} // namespace

std::string elapsed_text(KineticTiming const& timing, system_clock::time_point time)
{
    if (timing.schedule.empty())
        return {};
    // 3725 s give 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05". The short form drops the
    // hours, so `time` should be a schedule entry or the end of the duration, the times the hour
    // test covers.
    auto const micros = std::chrono::duration_cast<std::chrono::microseconds>(time - timing.schedule.front()).count();
    auto const seconds = micros / 1'000'000;
    auto const minutes = (seconds % seconds_per_hour) / 60;
    auto const rest = seconds % 60;
    if (!reaches_an_hour(timing))
        return fmt::format("{:02}:{:02}", minutes, rest);
    return fmt::format("{:02}:{:02}:{:02}", micros / (seconds_per_hour * 1'000'000), minutes, rest);
}

ResultTable make_kinetic_samples_table(ReadingFormat const& format, int plate_columns, KineticTiming const& timing,
                                       PlateGroups const& groups)
{
    Test const is_sample = [](auto const& group) { return label_type_of(group.label) == well_data::LabelType::Samples; };
    ResultTable table{kinetic_header(timing, groups, is_sample, cycle_count(groups, is_sample)), {}};
    // Without the name and well columns; includes the columns of plates the last cycle lacks.
    auto const columns = table.first.size() - 2;
    ReadingCells const cells(format);
    for (auto const& group : groups)
        if (is_sample(group))
            table.second.push_back(kinetic_row(group, cells, plate_columns, columns, false));
    return table;
}

ResultTable make_kinetic_control_table(well_data::ControlLabelType kind, ReadingFormat const& format,
                                       int plate_columns, KineticTiming const& timing, PlateGroups const& raw,
                                       PlateGroups const& corrected)
{
    auto const is_blank = kind == well_data::ControlLabelType::Subtraction;
    auto const& groups = is_blank ? raw : corrected;
    auto const type = is_blank ? well_data::LabelType::Blanks : well_data::LabelType::B0;
    Test const every = [](auto const&) { return true; };
    ResultTable table{kinetic_header(timing, groups, every, cycle_count(groups, every)), {}};
    auto const columns = table.first.size() - 2;
    ReadingCells const cells(format);
    // An excluded B0 group shows the excluded text in every value column, whereas an excluded
    // blank group keeps its raw readings.
    for (auto const& group : groups)
        if (std::holds_alternative<well_data::ControlLabel>(group.label) && label_type_of(group.label) == type)
            table.second.push_back(kinetic_row(group, cells, plate_columns, columns, !is_blank && group.excluded));
    return table;
}

} // namespace data::assay::evaluation

/*
 * Turns the grouped values of a plate into tables, each a header of column keys with rows of
 * cells. plate_flags decides which optional columns exist, and the header and the row code test
 * the same flags in the same order, so a column added to one has to be added to the other. In the
 * label and control tables the values come as parallel vectors indexed by group, and a vector that
 * is too short leaves a cell without value or drops the row. Nothing is kept between calls.
 */
#include "data/assay/evaluation/plate_result_tables.h"

#include "data/assay/label_identity.h"
#include "data/well_data/label_name.h"
#include "data/format/number_specs.h"
#include "foundation/math/non_finite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace data::assay::evaluation {

namespace {

using Cell = table::ResultTableCell;
using Row = std::vector<Cell>;
using osr::foundation::data::v2::DoubleValue;
using well_data::LabelType;

using osr::foundation::math::nan;

using well_data::name_of;

// Lets plate_flags leave these groups out of the replicate test. Three blank wells beside single
// samples and standards therefore bring no mean or variation columns.
bool is_control_or_b0(well_data::Label const& label)
{
    auto const type = label_type_of(label);
    return type == LabelType::Blanks || type == LabelType::B0;
}

// Gives null instead of reading past the end, which callers turn into an empty cell or NaN. The
// pointer leads into the caller's vector and is good only while that vector stays unchanged. A
// std::vector<bool> cannot be passed, since its elements have no address.
template<class T>
T const* element(std::vector<T> const& values, std::size_t i)
{
    return i < values.size() ? &values[i] : nullptr;
}

Cell excluded_cell()
{
    return std::string(excluded_well_text_id);
}

// The mean of the kept members' finite values; none when no value counts.
std::optional<double> kept_mean(ReducedLabelledMeasurements const& group, std::vector<double> const& values)
{
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        // A member beyond the end of member_excluded counts as kept. With values 1, NaN and 3 and
        // the third member excluded, only the 1 is summed and the mean is 1.
        auto const excluded = k < group.member_excluded.size() && group.member_excluded[k];
        if (!excluded && std::isfinite(values[k])) {
            sum += values[k];
            ++count;
        }
    }
    // The count is tested first, so zero is never divided by zero.
    if (count == 0 || std::isnan(sum / static_cast<double>(count)))
        return std::nullopt;
    return sum / static_cast<double>(count);
}

Cell readings_cell(std::vector<double> const* values, ReadingFormat const& format,
                   ReducedLabelledMeasurements const* group)
{
    if (values == nullptr || values->empty())
        return std::string();
    return make_readout_cell(*values, format.spec, format.unit, group);
}

// Exclusion is tested before the values, so a fully excluded group shows the exclusion text even
// when it has no values. The mean is worked out here from the members, and the cell is then made
// without a group because exclusion is already dealt with.
Cell mean_cell(ReducedLabelledMeasurements const& group, std::vector<double> const* values, ReadingFormat const& format)
{
    if (group.excluded)
        return excluded_cell();
    auto const mean = values != nullptr ? kept_mean(group, *values) : std::nullopt;
    return mean ? make_readout_cell({*mean}, format.spec, format.unit, nullptr) : Cell(std::string());
}

Cell percent_or_empty(ReducedLabelledMeasurements const& group, std::optional<double> value)
{
    if (group.excluded)
        return excluded_cell();
    return value ? make_percent_cell({*value}, nullptr) : Cell(std::string());
}

// The order of the keys is the order in which label_table_row pushes its cells. A samples table
// with a blank and replicates but no B0 has nine keys: three fixed ones, corrected, mean
// corrected, two variations, dilution and concentration.
std::vector<std::string> label_table_header(LabelTableSettings const& settings, PlateFlags const& flags)
{
    std::vector<std::string> header{"name", "well", "readout"};
    if (flags.blank) {
        header.emplace_back("corrected");
        if (flags.replicates)
            header.emplace_back("mean corrected");
    }
    if (flags.b0) {
        header.emplace_back("b0");
        if (flags.replicates)
            header.emplace_back("mean b0");
    }
    if (flags.replicates) {
        header.emplace_back("variation corrected");
        header.emplace_back("variation concentration");
    }
    header.emplace_back(settings.type == LabelType::Samples ? "dilution" : "standard concentration");
    header.emplace_back("concentration");
    return header;
}

// `i` must be a valid index into both the groups and the concentrations, which are read unchecked;
// make_label_result_table tests this before the call. The other vectors are reached through
// element and may be shorter.
Row label_table_row(LabelTableSettings const& settings, ReadingFormat const& format, PlateFlags const& flags,
                    LabelTableInputs const& inputs, std::size_t i)
{
    auto const& group = inputs.groups[i];
    auto const* corrected = element(inputs.corrected, i);
    // The raw readings are passed without their group, so the readout column shows the values of
    // excluded wells too. The corrected column gets the group and shows the exclusion text for
    // them.
    Row row{name_of(group.label), format_well_list(group.member_indices, settings.columns),
            readings_cell(element(inputs.readings, i), format, nullptr)};
    if (flags.blank) {
        row.push_back(readings_cell(corrected, format, &group));
        if (flags.replicates)
            row.push_back(mean_cell(group, corrected, format));
    }
    if (flags.b0) {
        auto const* b0 = element(inputs.b0, i);
        row.push_back(make_percent_cell(b0 != nullptr ? *b0 : std::vector<double>{}, &group));
        if (flags.replicates) {
            auto const* mean = element(inputs.mean_b0, i);
            // A missing or NaN mean becomes an empty cell instead of a percentage, unless the
            // whole group is excluded, which percent_or_empty tests first.
            row.push_back(percent_or_empty(group, mean && !std::isnan(*mean) ? std::optional(*mean) : std::nullopt));
        }
    }
    if (flags.replicates) {
        // The order of this list must match the two variation keys in the header.
        for (auto const* variations : {&inputs.corrected_variation, &inputs.concentration_variation}) {
            auto const* variation = element(*variations, i);
            row.push_back(percent_or_empty(group, variation ? *variation : std::nullopt));
        }
    }
    auto const concentration = inputs.concentrations[i];
    // A standard read back is the range itself, however near its edge it lands.
    auto extrapolated = false;
    if (auto const* sample = std::get_if<well_data::UnknownLabel>(&group.label)) {
        row.emplace_back(DoubleValue{static_cast<double>(sample->dilution), format::number_specs::DILUTION_SPEC});
        // With use_dilution the concentration already includes the dilution, so the factor goes
        // along for the comparison with the range of the standards. A sample diluted 10 times
        // passes 10, or 1 when dilution is not used.
        auto const factor = settings.use_dilution ? static_cast<double>(sample->dilution) : 1.0;
        extrapolated = is_extrapolated(inputs.range, concentration, factor);
    } else if (auto const* known = std::get_if<well_data::KnownLabel>(&group.label)) {
        row.push_back(make_concentration_cell(settings.concentration_unit, static_cast<double>(known->concentration)));
    }
    row.push_back(group.excluded ? excluded_cell()
                                 : make_concentration_cell(settings.concentration_unit, concentration, extrapolated));
    return row;
}

// The values of reading `position` of the wells at `members`; NaN where there is none.
std::vector<double> member_values(PlateWells const& wells, std::vector<std::size_t> const& members,
                                  std::size_t position)
{
    std::vector<double> values;
    values.reserve(members.size());
    for (auto const member : members) {
        auto const* well = element(wells, member);
        // The NaN keeps one value per member, so that value k still belongs to member k.
        // make_readout_cell and kept_mean match values to exclusions by that position.
        values.push_back(well != nullptr && position < well->measurements.size() ? well->measurements[position].value
                                                                                 : nan);
    }
    return values;
}

// Gives each row exactly `positions` cells: a well with fewer readings is filled up with missing
// cells, and readings beyond that are dropped.
BaseAssay::ResultRows well_rows(ReadingCells const& cells, PlateWells const& wells, std::size_t positions)
{
    BaseAssay::ResultRows rows;
    rows.reserve(wells.size());
    for (auto const& well : wells) {
        auto& row = rows.emplace_back();
        row.reserve(positions);
        for (std::size_t p = 0; p < positions; ++p)
            row.emplace_back(p < well.measurements.size() ? cells.value(well.measurements[p].value) : cells.missing());
    }
    return rows;
}

} // namespace

// Looks at all groups, also those a table does not show, so tables made from the same groups agree
// on their columns. Exclusion plays no part: a sample in two wells counts as replicated even when
// one of them is excluded.
PlateFlags plate_flags(PlateGroups const& groups)
{
    PlateFlags flags;
    for (auto const& group : groups) {
        flags.blank = flags.blank || is_subtracted_blank(group.label);
        flags.b0 = flags.b0 || is_applied_b0(group.label);
        flags.replicates = flags.replicates || (group.member_indices.size() >= 2 && !is_control_or_b0(group.label));
    }
    return flags;
}

ResultTable make_label_result_table(LabelTableSettings const& settings, ReadingFormat const& format,
                                    LabelTableInputs const& inputs)
{
    auto const flags = plate_flags(inputs.groups);
    ResultTable table{label_table_header(settings, flags), {}};
    // The header is complete even without rows, so its keys can still be counted to size the
    // control tables.
    if (!settings.with_rows)
        return table;
    for (std::size_t i = 0; i < inputs.groups.size(); ++i) {
        // Only the length of `means` matters here; the mean shown in the row comes from mean_cell.
        // The test on `concentrations` guards the unchecked access in label_table_row.
        if (label_type_of(inputs.groups[i].label) != settings.type || i >= inputs.means.size()
            || i >= inputs.concentrations.size())
            continue;
        table.second.push_back(label_table_row(settings, format, flags, inputs, i));
    }
    return table;
}

ResultTable make_control_result_table(well_data::ControlLabelType kind, ReadingFormat const& format, int plate_columns,
                                      PlateGroups const& groups, GroupedValues const& readings,
                                      GroupedValues const& corrected, std::size_t columns)
{
    auto const flags = plate_flags(groups);
    auto const is_b0 = kind == well_data::ControlLabelType::B0;
    // Only the B0 table can have corrected and mean columns; the blanks table stays at its three
    // keys plus padding.
    auto const with_corrected = is_b0 && flags.blank;
    auto const with_mean = is_b0 && flags.replicates;
    ResultTable table{{"name", "well", "readout"}, {}};
    auto& header = table.first;
    if (with_corrected)
        header.emplace_back("corrected");
    if (with_mean)
        header.emplace_back(flags.blank ? "mean corrected" : "mean");
    // With five keys, a width of 7 adds two empty ones and a width of 4 drops the last. The rows
    // are resized to the same width below, so header and cells stay aligned.
    header.resize(columns);

    auto const type = is_b0 ? LabelType::B0 : LabelType::Blanks;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        auto const& group = groups[i];
        if (!std::holds_alternative<well_data::ControlLabel>(group.label) || label_type_of(group.label) != type
            || i >= readings.size())
            continue;
        Row row{name_of(group.label), format_well_list(group.member_indices, plate_columns),
                readings_cell(&readings[i], format, nullptr)};
        // Without corrected values for this group no cells are added, and the resize below fills
        // their columns with empty text.
        if (auto const* members = element(corrected, i)) {
            if (with_corrected)
                row.push_back(readings_cell(members, format, &group));
            if (with_mean)
                row.push_back(mean_cell(group, members, format));
        }
        row.resize(columns, std::string());
        table.second.push_back(std::move(row));
    }
    return table;
}

// The number of positions comes from the reduced groups and not from the wells. Two positions with
// a blank and replicates give 2 + 2 * 3 = 8 columns, with the same keys repeated for each
// position.
ResultTable make_endpoint_result_table(ReadingFormat const& format, int plate_columns, PlateGroups const& groups,
                                       PlateWells const& raw, PlateWells const& corrected)
{
    auto const flags = plate_flags(groups);
    std::size_t positions = 0;
    for (auto const& group : groups)
        positions = std::max(positions, group.measurements.size());
    ResultTable table{{"name", "well"}, {}};
    for (std::size_t i = 0; i < positions; ++i) {
        table.first.emplace_back("readout");
        if (flags.blank)
            table.first.emplace_back("corrected");
        if (flags.replicates)
            table.first.emplace_back(flags.blank ? "mean corrected" : "mean");
    }
    for (auto const& group : groups) {
        if (label_type_of(group.label) != LabelType::Samples)
            continue;
        Row row{name_of(group.label), format_well_list(group.member_indices, plate_columns)};
        for (std::size_t i = 0; i < positions; ++i) {
            // Also needed without a blank, because the mean column is taken from these values in
            // either case.
            auto const corrected_values = member_values(corrected, group.member_indices, i);
            row.push_back(make_readout_cell(member_values(raw, group.member_indices, i), format.spec, format.unit,
                                            nullptr));
            if (flags.blank)
                row.push_back(make_readout_cell(corrected_values, format.spec, format.unit, &group));
            if (flags.replicates)
                row.push_back(mean_cell(group, &corrected_values, format));
        }
        table.second.push_back(std::move(row));
    }
    return table;
}

// The raw wells alone set the number of columns and their titles. The processed rows are fitted to
// that width, so one header serves both.
PlateWellTables make_plate_well_tables(ReadingFormat const& format, PlateWells const& raw, PlateWells const& processed)
{
    std::size_t positions = 0;
    for (auto const& well : raw)
        positions = std::max(positions, well.measurements.size());
    std::vector<std::string> header;
    header.reserve(positions);
    for (std::size_t p = 0; p < positions; ++p) {
        // The length test has to come before the access, as wells may have fewer readings than the
        // longest one. If no well has a text at index 1, the title becomes "value 2".
        auto const titled = std::ranges::find_if(raw, [p](auto const& well) {
            return p < well.measurements.size() && !well.measurements[p].quantity.empty();
        });
        header.push_back(titled != raw.end() ? titled->measurements[p].quantity : fmt::format("value {}", p + 1));
    }
    ReadingCells const cells(format);
    PlateWellTables tables;
    tables.first = std::move(header);
    tables.second.first = well_rows(cells, raw, positions);
    tables.second.second = well_rows(cells, processed, positions);
    return tables;
}

} // namespace data::assay::evaluation

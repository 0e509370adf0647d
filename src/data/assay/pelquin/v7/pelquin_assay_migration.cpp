/*
 * Rewrites the tables of a common record in place for version 7. Three passes each walk the module
 * list and choose their tables by the ending of the URN: result tables get numbers for texts,
 * validation results get new formula names, and label tables get short names. The endings do not
 * overlap, so no table is changed by two passes. Short names and formula variables both count from
 * 0, so the two passes have to stay in step.
 */
#include "data/assay/pelquin/v7/pelquin_assay_migration.h"

#include "data/assay/stored/numeric_text_cells.h"
#include "data/format/number_specs.h"
#include "utility/byte_strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <variant>

namespace data::assay::pelquin::v7::pelquin_assay_migration {

namespace {

namespace module = osr::foundation::data::module;
using CommonData = osr::foundation::data::common::commondata::v7::CommonData;

// Visits the modules that hold a v4 table and skips the other kinds; the visitor gets a reference,
// so its changes land in the record.
template<class Visit>
void for_each_table(CommonData& common, Visit visit)
{
    for (auto& held : common.modules)
        if (auto* table = std::get_if<module::v4::Table>(&held.as_variant()))
            visit(*table);
}

bool is_name_character(char character)
{
    // The cast is needed because std::isalnum is undefined for negative char values, which bytes
    // beyond ASCII can have.
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

// Lowers by one the number after every "ST_" (any case) that starts a name; zeros, numbers beyond
// 64 bits and an "ST_" inside a longer name ("first_2") stay as they are.
void decrement_standard_numbers(std::string& text)
{
    constexpr std::string_view prefix = "st_";
    std::size_t position = 0;
    while (position + prefix.size() <= text.size()) {
        // The window is exactly as long as the prefix, so containing it means being equal to it.
        // The character before must not belong to a name, which keeps "first_2" out.
        auto const starts = utility::contains(std::string_view(text).substr(position, prefix.size()), prefix) &&
                            (position == 0 || !is_name_character(text[position - 1]));
        if (!starts) {
            ++position;
            continue;
        }
        auto const digits = position + prefix.size();
        auto end = digits;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0)
            ++end;
        std::uint64_t number = 0;
        auto const [last, error] = std::from_chars(text.data() + digits, text.data() + end, number);
        // The digits must parse as a whole and be above zero, as an unsigned zero would wrap
        // round. "ST_10" becomes "ST_9", and leading zeros go: "ST_007" becomes "ST_6".
        if (end > digits && error == std::errc() && last == text.data() + end && number > 0) {
            auto const lowered = std::to_string(number - 1);
            text.replace(digits, end - digits, lowered);
            end = digits + lowered.size();
        }
        // Goes on behind the number just written, whose length may have changed, so no number is
        // lowered twice in one run.
        position = end;
    }
}

} // namespace

void migrate_v7_tables_and_formulas(CommonData& common, std::string_view result_unit)
{
    migrate_result_tables(common, result_unit);
    migrate_validation_result_formula_column(common);
    migrate_plq_assay_label_tables(common);
}

void migrate_result_tables(CommonData& common, std::string_view result_unit)
{
    for_each_table(common, [&](module::v4::Table& table) {
        if (is_plq_result_urn(table.urn))
            migrate_result_table(table, result_unit);
    });
}

void migrate_result_table(module::v4::Table& table, std::string_view result_unit)
{
    // Returning nullopt declines the conversion for a column that is not one of the known numeric
    // ones.
    stored::convert_numeric_text_cells(table, [&](double value, std::string_view column)
                                                  -> std::optional<osr::foundation::data::v2::DoubleValue> {
        if (!is_plq_numeric_header(column))
            return std::nullopt;
        return string_to_result_double(value, column, result_unit);
    });
}

bool is_plq_result_urn(std::string_view urn)
{
    return urn.ends_with(".blanks_result") || urn.ends_with(".standards_result") || urn.ends_with(".samples_result");
}

bool is_plq_numeric_header(std::string_view column)
{
    // Names match exactly and in lower case; only numbered columns such as "readout_1" go by
    // prefix, so "readouts" is not numeric.
    static constexpr std::array<std::string_view, 7> names{"readout", "corrected", "value", "result", "dilution",
                                                           "concentration", "standard concentration"};
    return std::ranges::find(names, column) != names.end() || column.starts_with("readout_") ||
           column.starts_with("corrected_");
}

osr::foundation::data::v2::DoubleValue string_to_result_double(double value, std::string_view column,
                                                               std::string_view result_unit)
{
    namespace specs = format::number_specs;
    // This prefix test is wider than is_plq_numeric_header and would also take "readouts", so
    // callers should check the header first.
    if (column.starts_with("readout") || column.starts_with("corrected") || column == "value") {
        auto spec = specs::ABSORBANCE_SPEC;
        spec.suffix = "OD";
        return {value, spec};
    }
    if (column == "dilution")
        return {value, specs::DILUTION_SPEC};
    if ((column == "result" || column == "concentration" || column == "standard concentration") &&
        !result_unit.empty()) {
        auto spec = specs::CONCENTRATION_SPEC;
        spec.suffix = std::string(result_unit);
        return {value, spec};
    }
    // Reached by concentration columns without a unit and by unknown columns: the number is kept
    // without a format.
    return {value, std::nullopt};
}

void migrate_validation_result_formula_column(CommonData& common)
{
    for_each_table(common, [](module::v4::Table& table) {
        if (!table.urn.ends_with(".validation_result"))
            return;
        auto const column = std::ranges::find(table.column_names, "formula");
        if (column == table.column_names.end())
            return;
        auto const index = static_cast<std::size_t>(column - table.column_names.begin());
        // Rows may be shorter than the header and cells may be empty or hold something other than
        // text; those are passed over.
        for (auto& row : table.rows)
            if (index < row.size() && row[index])
                if (auto* text = std::get_if<std::string>(&*row[index]))
                    migrate_formula_string(*text);
    });
}

void migrate_formula_string(std::string& formula)
{
    // The renaming comes first because the decrement only looks for "ST_": "Standard_2" becomes
    // "ST_2", then "ST_1". A second run would lower it again to "ST_0", so each formula may pass
    // through here only once.
    utility::replace_all_case_insensitive(formula, "Blank", "BK");
    utility::replace_all_case_insensitive(formula, "Standard_", "ST_");
    decrement_standard_numbers(formula);
}

// A row too short to hold a name gets empty cells up to it, so its short name stays beside it.
void migrate_plq_assay_label_tables(CommonData& common)
{
    for_each_table(common, [](module::v4::Table& table) {
        // The ending must match in full, so ".blanks_result" does not count as a label table.
        char const* prefix = table.urn.ends_with(".blanks")      ? "BK_{}"
                             : table.urn.ends_with(".standards") ? "ST_{}"
                             : table.urn.ends_with(".samples")   ? "SP_{}"
                                                                 : nullptr;
        auto& columns = table.column_names;
        if (!prefix || std::ranges::find(columns, "short_name") != columns.end())
            return;
        auto const name = std::ranges::find(columns, "name");
        if (name == columns.end())
            return;
        // The index just behind "name", taken before the insert makes the iterator invalid. With
        // columns "id", "name", "value" it is 2, and a row with only an id is first widened to two
        // cells.
        auto const position = static_cast<std::size_t>(name - columns.begin()) + 1;
        columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(position), "short_name");
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            auto& cells = table.rows[row];
            if (cells.size() < position)
                cells.resize(position);
            // The row index counts from 0, so the first standard is "ST_0", as in the migrated
            // formulas. The format is picked at run time, hence fmt::runtime.
            cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(position),
                         module::v4::TableCell(fmt::format(fmt::runtime(prefix), row)));
        }
    });
}

} // namespace data::assay::pelquin::v7::pelquin_assay_migration

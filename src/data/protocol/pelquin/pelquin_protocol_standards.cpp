// The standards of a Pelquin protocol's regression analysis: one table row per standard, with the
// columns "name", "short_name" and "concentration".
//
// Only rows that read as standards have an index: the caller counts standards as standards()
// lists them, so every edit and removal goes through the row of that standard, and a row that
// cannot be read is left where it is.

#include "data/protocol/pelquin/detail/pelquin_protocol_p.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/table/table_text.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

namespace data::protocol::pelquin {

namespace {

using Table = osr::foundation::data::module::v3::Table;
using Row = osr::foundation::data::module::v3::TableRow;

struct Columns {
    std::size_t name;
    std::size_t short_name;
    std::size_t concentration;
};

Columns columns_of(Table const& table)
{
    return {table.col_index("name"), table.col_index("short_name"), table.col_index("concentration")};
}

template<class Value>
Value const& cell_value(Row const& row, std::size_t column, char const* error)
{
    auto const& cell = row.at(column).value();
    if (auto const* value = std::get_if<Value>(&cell))
        return *value;
    throw std::runtime_error(error);
}

data::well_data::KnownLabel read_standard(Row const& row, Columns const& columns)
{
    data::well_data::KnownLabel label;
    label.name = cell_value<std::string>(row, columns.name, "Table value is not of type string.");
    label.short_name = cell_value<std::string>(row, columns.short_name, "Table value is not of type string.");
    label.concentration =
        static_cast<float>(cell_value<double>(row, columns.concentration, "Table value is not of type double."));
    return label;
}

// The standards in row order with the row each one stands in. Unreadable rows are skipped, and
// logged when `log_failures`.
struct Standard {
    std::size_t row;
    data::well_data::KnownLabel label;
};

std::vector<Standard> read_standards(Table const& table, bool log_failures)
{
    std::vector<Standard> standards;
    for (std::size_t index = 0; index < table.rows.size(); ++index) {
        auto const& row = table.rows[index];
        try {
            standards.push_back({index, read_standard(row, columns_of(table))});
        } catch (std::exception const& error) {
            if (log_failures)
                detail::app_log()->error("Failure on loading stored standard: {} with error: {}",
                                         fmt::join(data::table::stringify_table_row(row), ", "), error.what());
        }
    }
    return standards;
}

// A damaged table may lack one of the standard columns: the missing ones are added at its end, so
// a new standard always reads back (and the views that announced its row see it).
void add_missing_columns(Table& table)
{
    for (auto const* name : {"name", "short_name", "concentration"})
        if (std::ranges::find(table.column_names, name) == table.column_names.end())
            table.column_names.emplace_back(name);
}

// The cells of a standard in the table's own columns.
Row standard_row(Table const& table, data::well_data::KnownLabel const& label)
{
    auto const columns = columns_of(table);
    Row row(table.column_names.size());
    row[columns.name] = label.name;
    row[columns.short_name] = label.short_name;
    row[columns.concentration] = static_cast<double>(label.concentration);
    return row;
}

} // namespace

std::vector<data::well_data::KnownLabel> PelquinProtocol::standards() const
{
    auto const* module = d->regression_for("standards");
    if (module == nullptr)
        return {};
    std::vector<data::well_data::KnownLabel> labels;
    for (auto& standard : read_standards(module->standards, true))
        labels.push_back(std::move(standard.label));
    return labels;
}

void PelquinProtocol::add_new_standard(data::well_data::KnownLabel const& label)
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* module = d->regression_for("add_new_standard");
    if (module == nullptr)
        return;
    auto& table = module->standards;
    add_missing_columns(table);
    table.rows.push_back(standard_row(table, label));
    auto const standards = read_standards(table, false);
    if (!standards.empty() && standards.back().row == table.rows.size() - 1)
        Q_EMIT standard_added(standards.size() - 1);
    d->touch_and_store();
}

void PelquinProtocol::remove_last_standard()
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* module = d->regression_for("remove_last_standard");
    if (module == nullptr)
        return;
    auto const standards = read_standards(module->standards, false);
    if (standards.empty())
        return;
    auto& rows = module->standards.rows;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(standards.back().row));
    Q_EMIT standard_removed(standards.size() - 1);
    d->touch_and_store();
}

void PelquinProtocol::remove_standard(std::size_t index)
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* module = d->regression_for("remove_standard");
    if (module == nullptr)
        return;
    auto const standards = read_standards(module->standards, false);
    if (index >= standards.size())
        return;
    auto& rows = module->standards.rows;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(standards[index].row));
    Q_EMIT standard_removed(index);
    d->touch_and_store();
}

void PelquinProtocol::update_standard(std::size_t index, data::well_data::KnownLabel const& label)
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* module = d->regression_for("update_standard");
    if (module == nullptr)
        return;
    auto& table = module->standards;
    auto const standards = read_standards(table, false);
    if (index >= standards.size())
        return;
    auto& row = table.rows[standards[index].row];
    auto replacement = standard_row(table, label);
    // Cells of other columns stay as they were.
    for (std::size_t column = 0; column < row.size() && column < replacement.size(); ++column)
        if (!replacement[column])
            replacement[column] = row[column];
    row = std::move(replacement);
    d->touch_and_store();
}

} // namespace data::protocol::pelquin

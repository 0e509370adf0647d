/*
 * Translates between stored table rows and meta rows. Reading first looks up the columns by name,
 * so their order in a stored table does not matter, and then passes each present cell to the
 * reader the caller chose. Writing uses one fixed order, which the column names and the row cells
 * must share.
 */
#include "data/assay/meta_data_table.h"

#include "data/table/table_text.h"

#include <algorithm>

namespace data::assay {

namespace {

std::optional<std::size_t> position(std::vector<std::string> const& columns, std::string_view name)
{
    auto const found = std::ranges::find(columns, name);
    // The distance from the start is the position: "value" in section, name, value, kind gives 2.
    // With a repeated name the first one counts.
    return found == columns.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - columns.begin()));
}

} // namespace

MetaColumns MetaColumns::of(osr::foundation::data::module::v4::Table const& table)
{
    auto const& columns = table.column_names;
    return {position(columns, "section"), position(columns, "name"), position(columns, "value"),
            position(columns, "kind")};
}

std::string shown_cell_text(osr::foundation::data::module::v4::TableCell const& cell)
{
    return table::cell_text(cell);
}

std::string lenient_cell_text(osr::foundation::data::module::v4::TableCell const& cell)
{
    auto const* text = std::get_if<std::string>(&cell);
    return text ? *text : std::string{};
}

std::string meta_cell(osr::foundation::data::module::v4::TableRow const& row, std::optional<std::size_t> column,
                      CellReader read)
{
    // The order of the tests matters, each guarding the next. In a row of 3 cells, a kind column
    // at position 3 reads as empty, since 3 >= 3.
    if (!column || *column >= row.size() || !row[*column])
        return {};
    return read(*row[*column]);
}

std::vector<meta::MetaRow> read_meta_rows(osr::foundation::data::module::v4::Table const& table, CellReader read)
{
    auto const columns = MetaColumns::of(table);
    std::vector<meta::MetaRow> rows;
    rows.reserve(table.rows.size());
    for (auto const& stored : table.rows) {
        meta::MetaRow row{meta_cell(stored, columns.section, read), meta_cell(stored, columns.name, read),
                          meta_cell(stored, columns.value, read),
                          meta::meta_kind_from_stored_text(meta_cell(stored, columns.kind, read))};
        // Covers a missing column, an absent cell and a cell the reader turns into an empty text
        // alike.
        if (row.section.empty())
            row.section = meta::META_SECTION_INFO;
        rows.push_back(std::move(row));
    }
    return rows;
}

osr::foundation::data::module::v4::TableRow to_table_row(meta::MetaRow const& row)
{
    // Keep the cells in the order of meta_data_columns, or the texts land under the wrong names.
    return {row.section, row.name, row.value, std::string(meta::to_stored_text(row.kind))};
}

std::vector<std::string> meta_data_columns()
{
    return {"section", "name", "value", "kind"};
}

} // namespace data::assay

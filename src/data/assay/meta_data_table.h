#pragma once

// The stored form of meta-data rows: a table with the columns "section", "name", "value" and
// "kind", one row of four text cells per meta row. Both the assay's own reading and writing and the
// migration of older meta-data tables read cells through these helpers; they differ only in how a
// cell that holds no text reads.

#include "data/meta/meta_row.h"
#include "foundation/data/module/v4/table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace data::assay {

// Where the four columns are in a table; a column the table lacks has no position.
struct MetaColumns {
    std::optional<std::size_t> section;
    std::optional<std::size_t> name;
    std::optional<std::size_t> value;
    std::optional<std::size_t> kind;

    static MetaColumns of(osr::foundation::data::module::v4::Table const& table);
};

// How a present cell reads as text.
using CellReader = std::string (*)(osr::foundation::data::module::v4::TableCell const& cell);
// Its text; a number as its display text: imported files may hold numbers where this application
// writes texts, and they are shown and exported as written.
std::string shown_cell_text(osr::foundation::data::module::v4::TableCell const& cell);
// Its text; any other kind reads as an empty text.
std::string lenient_cell_text(osr::foundation::data::module::v4::TableCell const& cell);

// The cell at `column`; empty for a missing column, a short row or an absent cell.
std::string meta_cell(osr::foundation::data::module::v4::TableRow const& row, std::optional<std::size_t> column,
                      CellReader read);

// Every row as a meta row: an empty section reads as "info", the kind by its stored text.
std::vector<meta::MetaRow> read_meta_rows(osr::foundation::data::module::v4::Table const& table, CellReader read);

// The four text cells of a row.
osr::foundation::data::module::v4::TableRow to_table_row(meta::MetaRow const& row);

// The column names of a meta-data table.
std::vector<std::string> meta_data_columns();

} // namespace data::assay

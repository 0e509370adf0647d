#pragma once

// Stored tables as the texts and display cells the documents hand to lists, views and logs.

#include "data/table/label_result_cell.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/data/module/v4/table.h"

#include <string>
#include <vector>

namespace data::table {

// One text per cell: absent cells and uuids give an empty text, integers their digits, numbers
// their default-format text (older rows) or their display text with prefix and unit (current rows),
// lists of numbers one text per element joined by line feeds.
std::vector<std::string> stringify_table_row(osr::foundation::data::module::v3::TableRow const& row);
std::vector<std::string> stringify_table_row(osr::foundation::data::module::v4::TableRow const& row);
// The text of one present cell, as `stringify_table_row` gives it.
std::string cell_text(osr::foundation::data::module::v4::TableCell const& cell);

// Every row through `stringify_table_row`; the column names are not part of the result.
std::vector<std::vector<std::string>> stringify_table(osr::foundation::data::module::v4::Table const& table);

// Every row as display cells: numbers keep their value and display format, so the views format
// them as they show or export them; absent cells and uuids give an empty text.
std::vector<LabelResultRow> label_result_table_from(osr::foundation::data::module::v4::Table const& table);

} // namespace data::table

#pragma once

// Older stored result tables kept their numbers as texts; the migrations turn such texts into
// numbers with a display format. Texts are read as "en_US" writes numbers, never with group
// separators, so "0,812" stays a text instead of becoming 812.

#include "foundation/data/module/v4/table.h"
#include "foundation/data/v2/double_value.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace data::assay::stored {

// The number written in `text`; nothing for an empty text or one that is no plain number.
std::optional<double> parse_stored_number(std::string const& text);

// The stored number a numeric text of `column` becomes; nothing leaves the column alone.
using NumberOfColumn = std::function<std::optional<osr::foundation::data::v2::DoubleValue>(double value,
                                                                                             std::string_view column)>;

// Every present text cell below both the header's and its row's length whose column `number_of`
// takes and whose text is a number becomes that column's stored number. Other cells, cells past
// the header and texts that are no number stay as they are.
void convert_numeric_text_cells(osr::foundation::data::module::v4::Table& table, NumberOfColumn const& number_of);

} // namespace data::assay::stored

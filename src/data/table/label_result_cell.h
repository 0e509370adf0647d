#pragma once

#include "data/format/number_display_spec.h"

#include <string>
#include <variant>
#include <vector>

namespace data::table {

// One cell of a result table as the result views show it: a text, a number with its format, or a
// list of such numbers (one per replicate), in this order.
using LabelResultCell = std::variant<std::string, format::DisplayValue, std::vector<format::DisplayValue>>;
using LabelResultRow = std::vector<LabelResultCell>;

} // namespace data::table

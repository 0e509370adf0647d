#pragma once

#include "data/number_display_spec.h"

#include <string>
#include <variant>
#include <vector>

namespace data {

// One cell of a result table as the result views show it: a text, a number with its format, or a
// list of such numbers (one per replicate), in this order.
using LabelResultCell = std::variant<std::string, DisplayValue, std::vector<DisplayValue>>;
using LabelResultRow = std::vector<LabelResultCell>;

} // namespace data

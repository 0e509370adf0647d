#pragma once

// The display order of synopsis rows: "parameters", then "analysis", then "info", then every other
// section; rows of one rank keep their order.

#include "data/meta/meta_row.h"

#include <vector>

namespace data::assay {

std::vector<meta::MetaRow> order_synopsis_rows(std::vector<meta::MetaRow> rows);

} // namespace data::assay

#pragma once

#include <string_view>

namespace data::assay::pelquin {

// The document type text of Pelquin assays; their tables' urns begin with it.
inline constexpr std::string_view pelquin_assay_type = "osr.plq.data.assay.assay";

} // namespace data::assay::pelquin

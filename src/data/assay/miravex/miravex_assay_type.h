#pragma once

#include <string_view>

namespace data::assay::miravex {

// The document type text of Miravex assays; their tables' urns begin with it.
inline constexpr std::string_view miravex_assay_type = "osr.mvx.data.assay.assay";

} // namespace data::assay::miravex

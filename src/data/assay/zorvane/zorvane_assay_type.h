#pragma once

#include <string_view>

namespace data::assay::zorvane {

// The document type text of Zorvane assays; their tables' urns begin with it.
inline constexpr std::string_view zorvane_assay_type = "osr.zrv.data.assay.assay";

} // namespace data::assay::zorvane

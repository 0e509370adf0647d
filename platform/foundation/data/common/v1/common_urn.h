#pragma once

#include <string_view>

namespace osr::foundation::data::common::v1 {

// The urn of the common document base; keys of common meta entries are built from it.
inline constexpr std::string_view common_base_urn = "osr.foundation.data.common";

// Key of the meta entry holding a document's name: the urn and ".name".
inline constexpr std::string_view name_key = "osr.foundation.data.common.name";

} // namespace osr::foundation::data::common::v1

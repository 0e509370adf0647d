#pragma once

#include "foundation/data/common/commondata/common_data_v8.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace data::protocol {

// A step from the older common form says in the log, rather than dropping silently, each module it
// leaves behind (protocol_modules_left_behind; `extracted` are the union positions it takes into
// members): "Migrating protocol <id>: a <kind> module has no place in version <next_version> and
// is left behind", a warning.
void log_modules_left_behind(osr::foundation::data::common::commondata::v8::CommonData const& common,
                             std::initializer_list<std::size_t> extracted, std::string_view next_version);

} // namespace data::protocol

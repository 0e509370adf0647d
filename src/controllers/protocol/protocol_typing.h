#pragma once

// An undecided protocol turned into a protocol of a device model: the new protocol starts from
// the model's defaults (its own id, star and modules) and takes over what the user entered into
// the undecided one: its name and texts, logo, validation criteria, workflow steps, tables and its
// lock.

#include "data/protocol/undecided/v3/undecided_protocol_data.h"

#include "foundation/data/common/v1/common_protocol_data.h"

#include <string_view>

namespace detail {

// Appends the undecided record's entries to each list of `typed` (engaged when the undecided
// one is). A module's urn that names the undecided type is renamed to `typed_type_id`, so that
// the typed protocol finds the module as its own; ids, star and time stamps stay the typed one's.
// The record is marked migrated.
void take_over_common_content(osr::foundation::data::common::v1::CommonProtocolData& typed,
                              std::string_view typed_type_id,
                              osr::foundation::data::common::v1::CommonProtocolData const& undecided);

// The stored record of a new `Protocol` made from the undecided record.
template<class Protocol>
[[nodiscard]] auto typed_record(data::protocol::undecided::v3::UndecidedProtocolData const& undecided)
{
    Protocol const defaults;
    auto record = defaults.data();
    take_over_common_content(record.common, defaults.type_id(), undecided.common);
    return record;
}

} // namespace detail

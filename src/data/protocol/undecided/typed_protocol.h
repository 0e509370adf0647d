#pragma once

// An undecided protocol turned into a protocol of a device model: the new protocol starts from
// the model's defaults (its own id, star and modules) and takes over what the user entered into
// the undecided one: its name and texts, logo, validation criteria, workflow steps, tables and its
// lock. Each model's ProtocolKind offers it for its type (add_from_undecided).

#include "data/protocol/protocol_kind_lists.h"

#include "foundation/data/common/v1/common_protocol_data.h"

#include <memory>
#include <string_view>

namespace data::protocol::undecided {

using osr::foundation::data::common::v1::CommonProtocolData;

// Appends the undecided record's entries to each list of `typed` (engaged when the undecided
// one is). A module's urn that names the undecided type is renamed to `typed_type_id`, so that
// the typed protocol finds the module as its own; ids, star and time stamps stay the typed one's.
// The record is marked migrated.
void take_over_common_content(CommonProtocolData& typed, std::string_view typed_type_id,
                              CommonProtocolData const& undecided);

// A new `Protocol` made from the undecided protocol's common record, at the top of the list of
// `Manager`, the type's data manager; throws std::runtime_error when none is registered.
template<class Manager, class Protocol>
std::shared_ptr<BaseProtocol> add_typed(ProtocolListActions::Registry const& protocols, CommonProtocolData const& undecided)
{
    auto const manager = protocol::detail::registered_manager<Manager>(protocols);
    Protocol const defaults;
    auto record = defaults.data();
    take_over_common_content(record.common, defaults.type_id(), undecided);
    return manager->list_model().emplace(0, std::move(record));
}

} // namespace data::protocol::undecided

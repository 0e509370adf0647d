#pragma once

// The list entries of a ProtocolKind for a model whose protocols are listed by a registered data
// manager: included by the models' protocol folders only.

#include "data/protocol/duplicate_protocol.h"
#include "data/protocol/protocol_list_actions.h"

#include "foundation/data/registry/data_manager_registry.h"

#include <stdexcept>

namespace data::protocol {

namespace detail {

template<class Manager>
std::shared_ptr<Manager> registered_manager(ProtocolListActions::Registry const& protocols)
{
    auto manager = protocols.manager<Manager>();
    if (!manager)
        throw std::runtime_error("no data manager is registered for the protocols of the type");
    return manager;
}

} // namespace detail

// `Protocol` is the model's protocol class, `Manager` its data manager.
template<class Manager, class Protocol>
inline constexpr ProtocolListActions list_actions{
    .list_model = [](ProtocolListActions::Registry const& protocols) -> ProtocolListModel* {
        auto const manager = protocols.manager<Manager>();
        return manager ? &manager->list_model() : nullptr;
    },
    .add_new = [](ProtocolListActions::Registry const& protocols) -> std::shared_ptr<BaseProtocol> {
        return detail::registered_manager<Manager>(protocols)->list_model().emplace(0);
    },
    .add_copy = [](ProtocolListActions::Registry const& protocols, BaseProtocol const& original,
                   bool unlock) -> std::shared_ptr<BaseProtocol> {
        // The lookup hands over only protocols of the model's class.
        auto const& typed = static_cast<Protocol const&>(original);
        return detail::registered_manager<Manager>(protocols)->list_model().emplace(0, duplicate_data(typed, unlock));
    },
    .remove = [](ProtocolListActions::Registry const& protocols, boost::uuids::uuid const& id) {
        detail::registered_manager<Manager>(protocols)->list_model().remove_by_id(id);
    },
    .stored = [](ProtocolListActions::Registry const& protocols, boost::uuids::uuid const& id) {
        return detail::registered_manager<Manager>(protocols)->stored(id);
    },
};

} // namespace data::protocol

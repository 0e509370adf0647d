#pragma once

// The list entries of a ProtocolKind for a model whose protocols are listed by a registered data
// manager: included by the models' protocol folders only.

#include "data/protocol/duplicate_protocol.h"
#include "data/protocol/protocol_kinds.h"
#include "data/protocol/protocol_list_actions.h"
#include "data/protocol/workflow_step_limits.h"

#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/data/templates/serializer.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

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

// Why a stored text is no protocol of the Manager's type, as a protocol file whose content it were
// would be refused: it does not read as one, or a workflow of it holds more steps than a protocol
// may. Nothing when it is one.
template<class Manager>
std::optional<std::string> stored_protocol_problem(std::string const& text)
{
    try {
        auto const data = osr::foundation::data::Serializer<typename Manager::DocData>::deserialize(text);
        if constexpr (requires { data.common.workflow_steps.value(); }) {
            if (data.common.workflow_steps && exceeds_workflow_step_limits(*data.common.workflow_steps))
                return "a workflow of it holds more steps than a protocol may";
        }
        return std::nullopt;
    } catch (std::exception const& error) {
        return error.what();
    }
}

// Kept by the data manager `Manager` in the collection ("protocol", `type`).
template<class Manager>
KeptProtocols kept_by(char const* type)
{
    return {.collection = {"protocol", type, &stored_protocol_problem<Manager>},
            .add_manager = [](KeptProtocols::Registry& protocols,
                              std::shared_ptr<osr::foundation::data::Database> const& database,
                              KeptProtocols::Collection const& collection) {
                protocols.emplace_manager<Manager>(database, collection.scope, collection.type);
            }};
}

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
        return detail::registered_manager<Manager>(protocols)->remove(id);
    },
    .stored = [](ProtocolListActions::Registry const& protocols, boost::uuids::uuid const& id) {
        return detail::registered_manager<Manager>(protocols)->stored(id);
    },
};

} // namespace data::protocol

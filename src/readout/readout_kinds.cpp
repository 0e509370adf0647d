/*
 * Keeps the program's single registry of readout kinds and finds the kind for a protocol. A lookup
 * asks the protocol registry first and goes on to the readout registry by type id, so a kind has
 * to be registered at start-up before its protocols can be looked up.
 */
#include "readout/readout_kinds.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/protocol_kinds.h"
#include "data/protocol/kind_registry.h"
#include "readout/detail/readout_log.h"

#include "foundation/logging/logger.h"

namespace readout {

namespace {

data::protocol::KindRegistry<ReadoutKind>& registered_readout_kinds()
{
    static data::protocol::KindRegistry<ReadoutKind> registry;
    return registry;
}

} // namespace

void register_readout_kind(ReadoutKind kind)
{
    registered_readout_kinds().add(std::move(kind));
}

ReadoutKind const* readout_kind(data::protocol::BaseProtocol const* protocol)
{
    // The protocol part checks the protocol's class; a protocol of no device model runs nowhere.
    auto const* described = data::protocol::protocol_kind(protocol);
    // This rejection logs nothing, while a type that passes here but has no registered workflows
    // is logged as an error.
    if (described == nullptr || described->capabilities.find<data::protocol::ReaderModel>() == nullptr)
        return nullptr;
    return registered_readout_kinds().find(protocol->type_id(), [](std::string_view type_id) {
        detail::app_log()->error("No device model's workflows are registered for protocols of type \"{}\"", type_id);
    });
}

std::vector<ReadoutKind const*> readout_kinds()
{
    return registered_readout_kinds().all();
}

} // namespace readout

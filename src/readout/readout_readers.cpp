/*
 * Keeps the program's single registry of readout readers and finds the reader record for a
 * protocol. The protocol registry is asked first and the type id is looked up second, so
 * registration at start-up has to come before any lookup.
 */
#include "readout/readout_readers.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/protocol_readers.h"
#include "data/protocol/reader_registry.h"
#include "readout/detail/readout_log.h"

#include "foundation/logging/logger.h"

namespace readout {

namespace {

data::protocol::ReaderRegistry<ReadoutReader>& registered_readout_readers()
{
    static data::protocol::ReaderRegistry<ReadoutReader> registry;
    return registry;
}

} // namespace

void register_readout_reader(ReadoutReader reader)
{
    registered_readout_readers().add(std::move(reader));
}

ReadoutReader const* readout_reader(data::protocol::BaseProtocol const* protocol)
{
    // The protocol part checks the protocol's class; a protocol of no device model runs nowhere.
    auto const* described = data::protocol::protocol_reader(protocol);
    // The null test must stay first because it guards the read of `decided`. This rejection is
    // silent, and only an unregistered type id reaches the error log.
    if (described == nullptr || !described->decided)
        return nullptr;
    return registered_readout_readers().find(protocol->type_id(), [](std::string_view type_id) {
        detail::app_log()->error("No device model's workflows are registered for protocols of type \"{}\"", type_id);
    });
}

std::vector<ReadoutReader const*> readout_readers()
{
    return registered_readout_readers().all();
}

} // namespace readout

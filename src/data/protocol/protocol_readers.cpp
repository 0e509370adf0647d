/*
 * Holds the registered protocol readers and finds one by protocol, reader type or device type. The
 * searches answer null when nothing matches, so a reader has to be registered before it is asked
 * for. The lookup by protocol goes through the type id, while the other two scan the full list and
 * take the first match.
 */
#include "data/protocol/protocol_readers.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/reader_registry.h"
#include "log/log_categories.h"

#include "devices/device.h"
#include "foundation/logging/logger.h"

#include <algorithm>

namespace data::protocol {

namespace {

ReaderRegistry<ProtocolReader>& registered_protocol_readers()
{
    // Constructed on first use, so readers may be registered from static initialisers in other
    // files.
    static ReaderRegistry<ProtocolReader> registry;
    return registry;
}

} // namespace

void register_protocol_reader(ProtocolReader reader)
{
    registered_protocol_readers().add(std::move(reader));
}

ProtocolReader const* protocol_reader(BaseProtocol const* protocol)
{
    if (protocol == nullptr)
        return nullptr;
    auto const* reader = registered_protocol_readers().find(protocol->type_id(), [](std::string_view type_id) {
        app_log()->error("No device model is registered for protocols of type \"{}\"", type_id);
    });
    // A matching type id is not enough: the protocol must also be an instance of the class the
    // reader names.
    if (reader == nullptr || reader->document == nullptr || !protocol->metaObject()->inherits(reader->document))
        return nullptr;
    return reader;
}

ProtocolReader const* protocol_reader_of(ProtocolReader::Type type)
{
    auto const readers = protocol_readers();
    auto const found = std::ranges::find(readers, type, [](ProtocolReader const* reader) { return reader->type; });
    return found == readers.end() ? nullptr : *found;
}

ProtocolReader const* protocol_reader_for(ProtocolReader::DeviceType device_type)
{
    auto const readers = protocol_readers();
    auto const found = std::ranges::find_if(
        readers, [device_type](ProtocolReader const* reader) { return reader->device_types.contains(device_type); });
    return found == readers.end() ? nullptr : *found;
}

std::vector<ProtocolReader const*> protocol_readers()
{
    return registered_protocol_readers().all();
}

// Without a matching reader the answer is false, as it is for a null protocol.
bool is_undecided(BaseProtocol const* protocol)
{
    auto const* reader = protocol_reader(protocol);
    return reader != nullptr && !reader->decided;
}

std::set<int> offered_absorbance_wavelengths(osr::devices::Device const& reader)
{
    // If the descriptor holds no such list, the conversion gives an empty one and so an empty set.
    auto const offered = reader.descriptor(osr::devices::Device::DF_AbsorbanceMeasurement).value<QList<int>>();
    return {offered.begin(), offered.end()};
}

} // namespace data::protocol

/*
 * Keeps one record per registered protocol type and finds it by protocol, type number or device
 * type. Registration also passes what the lower layers need on to the settings and the database,
 * so a type must be registered before any of them is asked about it. The lookups hand out pointers
 * to the registry's own records, and null stands for no match.
 */
#include "data/protocol/protocol_kinds.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/kind_registry.h"
#include "data/settings/reader_protocol_types.h"
#include "log/log_categories.h"

#include "devices/device.h"
#include "foundation/logging/logger.h"

#include <algorithm>

namespace data::protocol {

namespace {

KindRegistry<ProtocolKind>& registered_protocol_kinds()
{
    // Built on the first call, so a registration made during static initialisation in another
    // source file finds it ready.
    static KindRegistry<ProtocolKind> registry;
    return registry;
}

} // namespace

void register_protocol_kind(ProtocolKind kind)
{
    // The settings, below this layer, learn here which types a user may make their own.
    if (kind.capabilities.find<ReaderModel>() != nullptr)
        settings::register_reader_protocol_type(
            {.type = static_cast<int>(kind.type), .offered = kind.capabilities.find<KeptProtocols>() != nullptr});
    // So does the database, which collections it keeps.
    if (auto const* kept = kind.capabilities.find<KeptProtocols>())
        osr::foundation::data::register_stored_collection(kept->collection);
    // The move comes last because the steps above still read the record, and `kept` points into
    // its capabilities.
    registered_protocol_kinds().add(std::move(kind));
}

ProtocolKind const* protocol_kind(BaseProtocol const* protocol)
{
    if (protocol == nullptr)
        return nullptr;
    auto const* kind = registered_protocol_kinds().find(protocol->type_id(), [](std::string_view type_id) {
        app_log()->error("No device model is registered for protocols of type \"{}\"", type_id);
    });
    // The class check is what lets a type's entries cast the protocol to their own class; a record
    // without a document class therefore counts as no match.
    if (kind == nullptr || kind->document == nullptr || !protocol->metaObject()->inherits(kind->document))
        return nullptr;
    return kind;
}

ProtocolKind const* protocol_kind_of(ProtocolKind::Type type)
{
    auto const readers = protocol_kinds();
    auto const found = std::ranges::find(readers, type, [](ProtocolKind const* reader) { return reader->type; });
    return found == readers.end() ? nullptr : *found;
}

ProtocolKind const* protocol_kind_for(ProtocolKind::DeviceType device_type)
{
    auto const kinds = protocol_kinds();
    // If two types claim the same device type, the one registered first is found.
    auto const found = std::ranges::find_if(kinds, [device_type](ProtocolKind const* kind) {
        auto const* model = kind->capabilities.find<ReaderModel>();
        return model != nullptr && model->device_types.contains(device_type);
    });
    return found == kinds.end() ? nullptr : *found;
}

std::vector<ProtocolKind const*> protocol_kinds()
{
    return registered_protocol_kinds().all();
}

bool is_undecided(BaseProtocol const* protocol)
{
    auto const* kind = protocol_kind(protocol);
    // A protocol of an unregistered type is not undecided: it has no record at all, whereas an
    // undecided one has a record without a ReaderModel.
    return kind != nullptr && kind->capabilities.find<ReaderModel>() == nullptr;
}

std::set<int> offered_absorbance_wavelengths(osr::devices::Device const& reader)
{
    // A descriptor that does not convert to a list gives an empty set. The set sorts and drops
    // duplicates: 450, 405, 450 becomes 405, 450.
    auto const offered = reader.descriptor(osr::devices::Device::DF_AbsorbanceMeasurement).value<QList<int>>();
    return {offered.begin(), offered.end()};
}

} // namespace data::protocol

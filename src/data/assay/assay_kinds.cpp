/*
 * Keeps one record per assay type and finds it again by protocol or by an assay's class.
 * Registration also announces the collection of a type whose results are kept, so it has to run
 * before that collection or the record is needed. Both lookups return null when nothing fits.
 */
#include "data/assay/assay_kinds.h"

#include "data/assay/assay_log.h"
#include "data/assay/base_assay.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/protocol_kinds.h"
#include "data/protocol/kind_registry.h"

#include "foundation/logging/logger.h"

#include <algorithm>

namespace data::assay {

namespace {

// Built on the first call, so registration does not depend on the order in which static objects of
// different files are initialised.
protocol::KindRegistry<AssayKind>& registered_assay_kinds()
{
    static protocol::KindRegistry<AssayKind> registry;
    return registry;
}

} // namespace

void register_assay_kind(AssayKind kind)
{
    // The database, below this layer, learns here which collections it keeps.
    if (auto const* kept = kind.capabilities.find<KeptResults>())
        osr::foundation::data::register_stored_collection(kept->collection);
    // Comes last because the move gives `kind` away, and `kept` points into it.
    registered_assay_kinds().add(std::move(kind));
}

AssayKind const* assay_kind(protocol::BaseProtocol const* protocol)
{
    // The protocol part checks the protocol's class; a protocol of no device model has no results.
    auto const* described = protocol::protocol_kind(protocol);
    if (described == nullptr || described->capabilities.find<protocol::ReaderModel>() == nullptr)
        return nullptr;
    return registered_assay_kinds().find(protocol->type_id(), [](std::string_view type_id) {
        app_log()->error("No device model's results are registered for protocols of type \"{}\"", type_id);
    });
}

AssayKind const* assay_kind_of(BaseAssay const* assay)
{
    if (assay == nullptr)
        return nullptr;
    auto const kinds = assay_kinds();
    // inherits() also accepts subclasses of the registered class, and the first match wins; a
    // record without a class is passed over.
    auto const found = std::ranges::find_if(kinds, [assay](AssayKind const* kind) {
        return kind->document != nullptr && assay->metaObject()->inherits(kind->document);
    });
    return found == kinds.end() ? nullptr : *found;
}

std::vector<AssayKind const*> assay_kinds()
{
    return registered_assay_kinds().all();
}

} // namespace data::assay

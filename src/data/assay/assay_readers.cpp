/*
 * Finds the results side of a device model: readers are added to one process-wide registry, then
 * looked up by a protocol's type id or by the Qt class of a result. Both lookups answer null when
 * nothing fits.
 */
#include "data/assay/assay_readers.h"

#include "data/assay/assay_log.h"
#include "data/assay/base_assay.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/protocol_readers.h"
#include "data/protocol/reader_registry.h"

#include "foundation/logging/logger.h"

#include <algorithm>

namespace data::assay {

namespace {

protocol::ReaderRegistry<AssayReader>& registered_assay_readers()
{
    // Built at first use, so a registration made during static initialisation finds it ready
    // whatever the order of the source files.
    static protocol::ReaderRegistry<AssayReader> registry;
    return registry;
}

} // namespace

void register_assay_reader(AssayReader reader)
{
    registered_assay_readers().add(std::move(reader));
}

AssayReader const* assay_reader(protocol::BaseProtocol const* protocol)
{
    // The protocol part checks the protocol's class; a protocol of no device model has no results.
    auto const* described = protocol::protocol_reader(protocol);
    if (described == nullptr || !described->decided)
        return nullptr;
    return registered_assay_readers().find(protocol->type_id(), [](std::string_view type_id) {
        app_log()->error("No device model's results are registered for protocols of type \"{}\"", type_id);
    });
}

AssayReader const* assay_reader_of(BaseAssay const* assay)
{
    if (assay == nullptr)
        return nullptr;
    auto const readers = assay_readers();
    // inherits() also accepts base classes and the first match wins, so a reader naming a base
    // class hides a later one naming a class derived from it.
    auto const found = std::ranges::find_if(readers, [assay](AssayReader const* reader) {
        return reader->document != nullptr && assay->metaObject()->inherits(reader->document);
    });
    return found == readers.end() ? nullptr : *found;
}

std::vector<AssayReader const*> assay_readers()
{
    return registered_assay_readers().all();
}

} // namespace data::assay

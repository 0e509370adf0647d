/*
 * Keeps one process-wide list of records, unique by type number, behind a mutex that both
 * functions hold while they use the list. A lookup returns a copy, since a pointer into the vector
 * would dangle once a later registration reallocates it.
 */
#include "data/settings/reader_protocol_types.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace data::settings {

namespace {

struct Registered {
    std::mutex mutex;
    std::vector<ReaderProtocolType> types;
};

Registered& registered()
{
    // Built on the first call, so registrations made during static initialisation already find it.
    static Registered registered;
    return registered;
}

} // namespace

void register_reader_protocol_type(ReaderProtocolType type)
{
    auto& [mutex, types] = registered();
    std::scoped_lock const lock(mutex);
    if (std::ranges::none_of(types, [&type](ReaderProtocolType const& known) { return known.type == type.type; }))
        types.push_back(type);
}

std::optional<ReaderProtocolType> reader_protocol_type(int type)
{
    auto& [mutex, types] = registered();
    std::scoped_lock const lock(mutex);
    auto const found = std::ranges::find(types, type, &ReaderProtocolType::type);
    return found == types.end() ? std::nullopt : std::optional(*found);
}

} // namespace data::settings

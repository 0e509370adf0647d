/*
 * Keeps one process-wide list of collections behind a mutex. Registration appends to it, and both
 * lookups return copies made under the lock, so no caller holds a reference into the list.
 */
#include "foundation/data/database/stored_collections.h"

#include <algorithm>
#include <mutex>

namespace osr::foundation::data {

namespace {

struct Registered {
    std::mutex mutex;
    std::vector<StoredCollection> collections;
};

Registered& registered()
{
    // Built on first use, so a registration from another file's static initialiser finds it ready.
    static Registered collections;
    return collections;
}

} // namespace

void register_stored_collection(StoredCollection collection)
{
    auto& all = registered();
    std::lock_guard const lock(all.mutex);
    // Scope and type alone decide a duplicate: a second registration with another `problem` is
    // dropped silently.
    if (std::ranges::none_of(all.collections, [&collection](auto const& held) {
            return held.scope == collection.scope && held.type == collection.type;
        }))
        all.collections.push_back(std::move(collection));
}

std::vector<StoredCollection> stored_collections()
{
    auto& all = registered();
    std::lock_guard const lock(all.mutex);
    return all.collections;
}

std::optional<StoredCollection> stored_collection(std::string_view scope, std::string_view type)
{
    auto& all = registered();
    std::lock_guard const lock(all.mutex);
    auto const found = std::ranges::find_if(
        all.collections, [&](auto const& held) { return held.scope == scope && held.type == type; });
    return found == all.collections.end() ? std::nullopt : std::optional(*found);
}

} // namespace osr::foundation::data

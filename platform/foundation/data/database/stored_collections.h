#pragma once

// The collections the application keeps its documents in, as the kinds of documents it registers
// name them: what a damaged database's carry and an imported database copy, and how a text read of
// a collection past SQLite's own reads is checked before it is kept.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data {

struct StoredCollection {
    std::string scope;
    std::string type;
    // Why the text is no document of the collection, as a file of it would be refused; nothing when
    // it is one.
    std::optional<std::string> (*problem)(std::string const& text) = nullptr;
};

// Registers the collection at start-up, before a database is opened; one registered again keeps
// what was registered first.
void register_stored_collection(StoredCollection collection);
// Every registered collection, in the order they were registered.
[[nodiscard]] std::vector<StoredCollection> stored_collections();
// The registered collection (scope, type); nothing when none is.
[[nodiscard]] std::optional<StoredCollection> stored_collection(std::string_view scope, std::string_view type);

} // namespace osr::foundation::data

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace osr::foundation::data {
class Database;
}

namespace data::database {

// What a new database received of the damaged one it replaces.
struct CarriedOver {
    // Copied into the new database.
    std::size_t documents = 0;
    // Named by the damaged file but not copied: on a damaged page, or no document's text.
    std::size_t left_behind = 0;
};

// Copies every document that can still be read of the damaged database `name` kept in the folder
// `damaged` into `into`, text for text, so that the lists show what they showed before. The kept
// folder is never written to: it is read from a copy in a scratch folder beside it, since reading
// a database through its write-ahead log writes beside the file. Every collection the file names
// is copied, and the application's own ones also where the file could not name them. Whatever
// fails is logged and leaves the rest of the documents in the kept folder only; the start goes on.
CarriedOver carry_readable_documents(std::string const& name, std::filesystem::path const& damaged,
                                     osr::foundation::data::Database& into);

} // namespace data::database

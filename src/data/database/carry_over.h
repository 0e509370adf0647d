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
    // Not copied, though the damaged file still names them: on a damaged page, no document's text,
    // or a write of the new database failed (a full disk). They are only in the kept folder.
    std::size_t left_behind = 0;
    // Whether documents may be left behind that could not be counted: the kept file could not be
    // read page by page, or not at all.
    bool uncounted = false;
};

// Copies every document that can still be read of the damaged database `name` kept in the folder
// `damaged` into `into`, text for text, so that the lists show what they showed before. A document
// `into` already holds is replaced, so that a carry cut short is finished by carrying again. The
// kept folder is never written to: it is read from a copy in a scratch folder beside it
// ("<name>.carrying-*"), since reading a database through its write-ahead log writes beside the
// file, and a header that keeps SQLite from the file is rewritten in the copy. Every collection the
// file names is copied, and the application's own ones also where the file could not name them.
// Whatever fails is logged and counted and leaves the rest of the documents in the kept folder
// only; the start goes on.
CarriedOver carry_readable_documents(std::string const& name, std::filesystem::path const& damaged,
                                     osr::foundation::data::Database& into);

// Removes the scratch copies of the database `name` that a carry killed on its way left in
// `directory`.
void remove_scratch_copies(std::string const& name, std::filesystem::path const& directory);

} // namespace data::database

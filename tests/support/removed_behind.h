#pragma once

// A stored document removed from a database's file by another program, as an SQLite shell removes
// it: through a connection of its own and without an entry in the change log, so no handle on the
// file hears of it and a list that shows the document keeps it.

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace kivo::test {

// The SQLite file of the application's database "kivo_db" in `folder`.
inline std::filesystem::path application_database_file(std::filesystem::path const& folder)
{
    return folder / "kivo_db.cblite2" / "db.sqlite3";
}

// False when the file could not be opened or held no such document.
inline bool remove_behind(std::filesystem::path const& file, std::string const& scope, std::string const& type,
                          std::string const& id)
{
    sqlite3* db = nullptr;
    bool removed = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_busy_timeout(db, 10'000);
    sqlite3_stmt* statement = nullptr;
    removed = removed
              && sqlite3_prepare_v2(db, "DELETE FROM documents WHERE scope = ?1 AND type = ?2 AND id = ?3", -1,
                                    &statement, nullptr)
                     == SQLITE_OK;
    if (removed) {
        for (int index = 1; auto const* text : {&scope, &type, &id})
            sqlite3_bind_text(statement, index++, text->c_str(), -1, SQLITE_TRANSIENT);
        removed = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) == 1;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return removed;
}

} // namespace kivo::test

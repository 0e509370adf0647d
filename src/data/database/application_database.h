#pragma once

#include "data/database/carry_over.h"
#include "data/database/database_lock.h"

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace osr::foundation::data {
class Database;
struct DatabaseModifier;
} // namespace osr::foundation::data

namespace data::database {

// The application's own document database: "kivo_db" in the data location "Ostrel/Kivo".
inline constexpr std::string_view application_database_name = "kivo_db";
std::filesystem::path application_database_directory();

// The folder a database opened on `path` lives in: "<parent>/<stem>.cblite2", for the database
// named by the path's stem in the path's folder.
std::filesystem::path database_folder_of(std::filesystem::path const& path);

struct OpenedDatabase {
    std::shared_ptr<osr::foundation::data::Database> database;
    // Where a damaged database was moved aside as this one was opened; empty when none was.
    std::filesystem::path damaged_kept_at;
    // What this one received of the damaged database's documents.
    CarriedOver carried;
    // Whether the carry was an earlier start's, whose notice the user has not seen (a SIGTERM or a
    // crash ended that run first): it is told again.
    bool told_again = false;
};

// The lock of the data folder `directory` for the application's run (DatabaseLock); nothing while
// another Kivo holds it. A folder that cannot be locked gives a translated text that names it and
// the kind of failure, as a database that cannot be opened does; the log has the system's words.
std::expected<std::optional<DatabaseLock>, std::string> lock_data_folder(std::filesystem::path const& directory);

// Opens the database `name` in `directory` for the application's run, whose caller holds the lock
// of the folder (lock_data_folder) for as long as the run uses it. A damaged one is moved
// aside whole as "<name>.damaged-<UTC time>.cblite2", never written to, and a fresh one is
// started with every document that could still be read of it (carry_readable_documents); the log
// and the result say where the old one went and what was carried. The carry is marked on the disk
// before the old one is moved and until it has ended (carry_mark.h): a start after a kill or a
// power cut anywhere in it finishes it into the same new database, which then holds each document
// once, and gives the same result as the start that began it; scratch copies a killed carry left
// are removed. Damaged is what the checks at open find (check_database_at_open: they cost little
// whatever the database's size), what the reads the start makes before its window meet (the count
// of the documents, which it logs, and the applications that wrote it), what opening it meets, and
// a database an earlier run's check of every page found damaged (note_damage_found). A database
// that cannot be opened at all (no space, no permission, a foreign layout) gives a translated text
// that names the folder and the kind of failure; the log has SQLite's or the system's own words.
// `progress` hears how far a carry is (carry_readable_documents).
std::expected<OpenedDatabase, std::string>
open_application_database(std::string const& name, osr::foundation::data::DatabaseModifier const& modifier,
                          std::filesystem::path const& directory, CarryProgress const& progress = {});

// Notes beside the database `name` in `directory` that a check of its pages found it damaged for
// `reason`, so that the next open moves it aside; the database itself is not touched. Logged.
void note_damage_found(std::string const& name, std::filesystem::path const& directory, std::string const& reason);

} // namespace data::database

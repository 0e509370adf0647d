#pragma once

#include "data/database/carry_over.h"
#include "data/database/data_folder.h"
#include "data/database/database_lock.h"

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace osr::foundation::data {
class Database;
struct DatabaseModifier;
} // namespace osr::foundation::data

namespace data::database {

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

// The lock of the data folder for the application's run (DatabaseLock); nothing while another
// Kivo holds it. A folder that cannot be locked gives a translated text that names it and
// the kind of failure, as a database that cannot be opened does; the log has the system's words.
std::expected<std::optional<DatabaseLock>, std::string> lock_data_folder(DataFolder const& folder);

// Opens the database of the data folder `folder` for the application's run, whose caller holds the
// lock of the folder (lock_data_folder) for as long as the run uses it. A damaged one is moved
// aside whole into its kept folder, "<name>.damaged-<UTC time>.cblite2", never written to, and a fresh one is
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
open_application_database(DataFolder const& folder, osr::foundation::data::DatabaseModifier const& modifier,
                          CarryProgress const& progress = {});

// Notes beside the database of `folder` that a check of its pages found it damaged for `reason`, so
// that the next open moves it aside; the database itself is not touched. Logged.
void note_damage_found(DataFolder const& folder, std::string const& reason);

} // namespace data::database

#pragma once

#include <filesystem>
#include <stop_token>
#include <string>

namespace osr::foundation::data {

// What a check says of a database's files, read without writing anything.
enum class DatabaseCheck {
    Absent,   // no file yet: opening the database makes one
    Sound,    // the check passed
    Damaged,  // not a database file, one whose pages fail the check, or a log that would lose commits
    Unknown,  // the file could not be read (permissions, locks) or the check was stopped
};

// A check's state, and for a damaged or unreadable database why, for the log.
struct DatabaseCheckResult {
    DatabaseCheck state = DatabaseCheck::Unknown;
    std::string reason;
};

// What can be checked of the database `name` in `directory` (the folder "<name>.cblite2" in it)
// before it is opened, at a cost that does not grow with the database: the main file's header (a
// database file, a page size SQLite takes, and, with no write-ahead log to replay, not shorter
// than the header counts), the write-ahead log's checksums (a log whose replay would drop
// committed transactions is damage), and that SQLite reads the file's schema.
[[nodiscard]] DatabaseCheckResult check_database_at_open(std::string const& name, std::filesystem::path const& directory);

// Every page of the database's file, through SQLite's quick check: as long as reading the whole
// file, so for a database in use, on a thread of its own. A requested stop ends it soon with
// Unknown. Reads through the write-ahead log as it is, also while the database is written.
[[nodiscard]] DatabaseCheckResult check_database_pages(std::string const& name, std::filesystem::path const& directory,
                                                       std::stop_token const& stop = {});

// Both checks, the pages only when the check at open passed.
[[nodiscard]] DatabaseCheck check_database(std::string const& name, std::filesystem::path const& directory);

} // namespace osr::foundation::data

#pragma once

#include <filesystem>
#include <string>

namespace osr::foundation::data {

// What SQLite's quick check says of a database's file, read without writing anything.
enum class DatabaseCheck {
    Absent,   // no file yet: opening the database makes one
    Sound,    // the check passed
    Damaged,  // not a database file, or one whose pages fail the check
    Unknown,  // the file could not be read (permissions, locks): opening it will say why
};

// Checks the file of the database `name` in `directory` (the folder "<name>.cblite2" in it).
[[nodiscard]] DatabaseCheck check_database(std::string const& name, std::filesystem::path const& directory);

} // namespace osr::foundation::data

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace osr::foundation::data {
struct DatabaseModifier;
}

namespace osr::foundation::data::detail {

class Connection;

// The SQLite file in a database's folder.
inline constexpr std::string_view database_file_name = "db.sqlite3";

// The SQLite file of the database `name` in `directory`.
inline std::filesystem::path database_file_of(std::string const& name, std::filesystem::path const& directory)
{
    return directory / (name + ".cblite2") / database_file_name;
}

// Creates the folder of a database when missing and refuses a folder that holds anything but
// our own file; returns the path of that file.
std::filesystem::path prepare_database_folder(std::filesystem::path const& folder);

// The file of the existing database in `folder`, which must hold our file and nothing but what
// SQLite keeps beside it; creates nothing.
std::filesystem::path existing_database_file(std::filesystem::path const& folder);

// Gives an empty file our layout, refuses a file of another layout or of a newer version of
// ours, and records the modifier.
void open_layout(Connection& connection, DatabaseModifier const& modifier);

// Refuses a file of another layout or of a newer version of ours; writes nothing.
void check_layout(Connection& connection);

// Whether the file has the table of the documents' summaries: every file a writing handle opened
// has, a file only read may not.
[[nodiscard]] bool keeps_summaries(Connection& connection);

} // namespace osr::foundation::data::detail

#pragma once

#include <filesystem>
#include <string_view>

namespace data::database {

// The application's own document database: "kivo_db" in the data location "Ostrel/Kivo".
inline constexpr std::string_view application_database_name = "kivo_db";
std::filesystem::path application_database_directory();

// The folder a database opened on `path` lives in: "<parent>/<stem>.cblite2", for the database
// named by the path's stem in the path's folder.
std::filesystem::path database_folder_of(std::filesystem::path const& path);

} // namespace data::database

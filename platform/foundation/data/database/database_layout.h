#pragma once

#include <filesystem>

namespace osr::foundation::data {
struct DatabaseModifier;
}

namespace osr::foundation::data::detail {

class Connection;

// Creates the folder of a database when missing and refuses a folder that holds anything but
// our own file; returns the path of that file.
std::filesystem::path prepare_database_folder(std::filesystem::path const& folder);

// Gives an empty file our layout, refuses a file of another layout or of a newer version of
// ours, and records the modifier.
void open_layout(Connection& connection, DatabaseModifier const& modifier);

} // namespace osr::foundation::data::detail

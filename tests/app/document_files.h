#pragma once

// Protocol and result files as the application writes them, each made through a document side of
// its own over a database of its own, and such a database itself.

#include <QString>

#include <filesystem>
#include <string>

namespace kivo::test {

// Writes the file of a Miravex protocol named `name` to `path`; whether it was written.
bool write_protocol_file(QString const& path, std::string const& name);
// Writes the file of a Miravex result named `name` to `path`; whether it was written.
bool write_result_file(QString const& path, std::string const& name);
// Writes the database `database` in `folder` ("<database>.cblite2") holding a Miravex protocol named
// `name`, as another computer's Kivo leaves one; whether it was written.
bool write_protocol_database(std::filesystem::path const& folder, std::string const& database, std::string const& name);

} // namespace kivo::test

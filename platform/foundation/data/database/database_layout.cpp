/*
 * Checks a database's folder and file before use and gives an empty file its tables.
 * prepare_database_folder or existing_database_file yields the file's path; on a connection to
 * that file, open_layout creates and records what a writing handle needs, while check_layout only
 * reads. What belongs to another program or a newer version is refused as ForeignLayout. The order
 * within open_layout matters: lay out, check, then write.
 */
#include "foundation/data/database/database_layout.h"

#include "foundation/data/database/database_connection.h"
#include "foundation/data/database/database_modifier.h"
#include "foundation/data/database/database_sql.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace osr::foundation::data::detail {

namespace {

// The file and what SQLite keeps beside it while it is open.
constexpr std::array<std::string_view, 4> own_entries{"db.sqlite3", "db.sqlite3-wal", "db.sqlite3-shm",
                                                      "db.sqlite3-journal"};

std::int64_t read_integer(Connection& connection, char const* sql)
{
    auto statement = connection.prepare(sql);
    if (!statement.step())
        throw std::runtime_error(fmt::format("'{}' gave no result", sql));
    return statement.integer(0);
}

// Both must be zero: a file of another program may leave the application id at 0 and still hold
// tables, and must not be laid out over.
bool is_empty_file(Connection& connection)
{
    return read_integer(connection, sql::read_application_id) == 0
        && read_integer(connection, sql::count_schema_objects) == 0;
}

void create_layout_if_empty(Connection& connection)
{
    // SQLite cannot switch a file to WAL inside a transaction, so this comes before BEGIN.
    connection.execute(sql::enable_wal);
    Transaction transaction(connection, Transaction::Kind::Write);
    // Another handle may have laid it out between our check and the write lock.
    if (is_empty_file(connection))
        connection.execute(sql::create_layout);
    transaction.commit();
}

void check_entries(std::filesystem::path const& folder)
{
    for (auto const& entry : std::filesystem::directory_iterator(folder)) {
        auto const name = entry.path().filename().string();
        // Whole names are compared, those of subfolders included: db.sqlite3-wal passes,
        // db.sqlite3.bak raises.
        if (std::ranges::find(own_entries, name) == own_entries.end())
            throw DatabaseError(DatabaseFailure::ForeignLayout,
                                fmt::format("the folder holds '{}', which is not part of this database layout", name));
    }
}

} // namespace

bool keeps_summaries(Connection& connection)
{
    return read_integer(connection, sql::count_summaries_tables) > 0;
}

std::filesystem::path prepare_database_folder(std::filesystem::path const& folder)
{
    // Checked first, so that a plain file at this path is reported as ForeignLayout and not as a
    // file system error from create_directories.
    if (std::filesystem::exists(folder) && !std::filesystem::is_directory(folder))
        throw DatabaseError(DatabaseFailure::ForeignLayout, fmt::format("'{}' is not a folder", folder.string()));
    std::filesystem::create_directories(folder);
    check_entries(folder);
    return folder / database_file_name;
}

std::filesystem::path existing_database_file(std::filesystem::path const& folder)
{
    auto const file = folder / database_file_name;
    if (!std::filesystem::is_directory(folder) || !std::filesystem::is_regular_file(file))
        throw std::runtime_error(fmt::format("there is no database in '{}'", folder.string()));
    check_entries(folder);
    return file;
}

void check_layout(Connection& connection)
{
    // The id comes first, since the version number in another program's file says nothing about
    // this layout. A version below layout_version passes; only a higher one is refused.
    if (read_integer(connection, sql::read_application_id) != sql::application_id)
        throw DatabaseError(DatabaseFailure::ForeignLayout, "the file belongs to another program or another database layout");
    if (auto const version = read_integer(connection, sql::read_layout_version); version > sql::layout_version)
        throw DatabaseError(DatabaseFailure::ForeignLayout,
                            fmt::format("the file was written with a newer layout (version {})", version));
}

void open_layout(Connection& connection, DatabaseModifier const& modifier)
{
    if (is_empty_file(connection))
        create_layout_if_empty(connection);
    // Also needed after laying out, because another handle may have filled the file in the
    // meantime.
    check_layout(connection);
    connection.execute(sql::enable_wal);

    // One transaction, so an error in any of these steps leaves none of them in the file.
    Transaction transaction(connection, Transaction::Kind::Write);
    connection.execute(sql::create_summaries);
    connection.execute(sql::create_carried);
    auto record = connection.prepare(sql::record_modifier);
    record.bind(1, modifier.name);
    record.bind(2, modifier.version);
    record.run();
    auto prune = connection.prepare(sql::prune_changes);
    prune.bind(1, sql::change_log_seconds);
    prune.run();
    transaction.commit();
}

} // namespace osr::foundation::data::detail

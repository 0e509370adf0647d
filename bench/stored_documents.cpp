/*
 * Finds the application's SQLite file under a home folder and answers questions about its
 * documents table. The callers pass the path from database_file to the query functions, which
 * treat an empty path as nothing stored. Each query opens its own read-only connection through
 * for_each_row, whose callback fills the caller's result, so no state is kept between calls.
 */
#include "stored_documents.h"

#include <sqlite3.h>

#include <cstdio>
#include <functional>

namespace kivo::bench {

namespace fs = std::filesystem;

fs::path database_file(QString const& home)
{
    std::error_code error;
    // The error_code overloads report a missing or unreadable folder through error instead of
    // throwing; the walk then ends and the path returned is empty.
    for (fs::recursive_directory_iterator entry(home.toStdString(), error), end; !error && entry != end;
         entry.increment(error))
        if (entry->path().filename() == "db.sqlite3" && entry->path().parent_path().filename() == "kivo_db.cblite2")
            return entry->path();
    return {};
}

namespace {

// Runs the query over the database file, opened only to read it, handing it each row; false when
// the file cannot be opened or the query cannot be run.
bool for_each_row(fs::path const& file, char const* query, std::function<void(sqlite3_stmt*)> const& row)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, so it has to be closed here
        // too.
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    auto const prepared = sqlite3_prepare_v2(db, query, -1, &statement, nullptr) == SQLITE_OK;
    while (prepared && sqlite3_step(statement) == SQLITE_ROW)
        row(statement);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return prepared;
}

std::string text_of(sqlite3_stmt* statement, int column)
{
    // Braces evaluate left to right, so the text conversion comes before its byte count. The copy
    // is needed because SQLite's buffer lasts only until the next step.
    return {reinterpret_cast<char const*>(sqlite3_column_text(statement, column)),
            static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

} // namespace

StoredDocuments stored_documents(fs::path const& file)
{
    // No file: nothing was stored yet.
    StoredDocuments stored{.count = file.empty() ? 0 : -1, .text_mb = 0};
    if (file.empty())
        return stored;
    // An aggregate without GROUP BY gives one row even for an empty table, so count becomes 0
    // there and stays -1 if no row arrives. A summed length of 3145728 gives 3.0.
    for_each_row(file, "SELECT count(*), ifnull(sum(length(body)), 0) FROM documents", [&stored](sqlite3_stmt* row) {
        stored.count = sqlite3_column_int64(row, 0);
        stored.text_mb = static_cast<double>(sqlite3_column_int64(row, 1)) / 1024.0 / 1024.0;
    });
    return stored;
}

std::map<std::size_t, std::vector<std::string>> results_by_cycles(fs::path const& file)
{
    std::map<std::size_t, std::vector<std::string>> results;
    if (file.empty())
        return results;
    // A body without the measurements array counts as 0, while three measurements put the id under
    // key 3.
    for_each_row(file,
                 "SELECT id, ifnull(json_array_length(body, '$.kinetic.measurements'), 0) FROM documents "
                 "WHERE scope = 'assay' ORDER BY id",
                 [&results](sqlite3_stmt* row) {
                     results[static_cast<std::size_t>(sqlite3_column_int64(row, 1))].push_back(text_of(row, 0));
                 });
    return results;
}

std::map<std::string, std::set<long long>> stored_protocol_types(fs::path const& file)
{
    std::map<std::string, std::set<long long>> types;
    if (file.empty())
        return types;
    // A missing common type is NULL, which reads as 0 and enters the set.
    for_each_row(file,
                 "SELECT DISTINCT type, json_extract(body, '$.common.type') FROM documents WHERE scope = 'protocol'",
                 [&types](sqlite3_stmt* row) { types[text_of(row, 0)].insert(sqlite3_column_int64(row, 1)); });
    return types;
}

bool holds_documents(QString const& home, long long seeded)
{
    auto const stored = stored_documents(database_file(home));
    // With seeded at 0, an absent file passes (0 >= 0) but an unreadable one fails (-1).
    if (stored.count >= seeded)
        return true;
    std::fprintf(stderr, "the store under %s holds %lld documents, fewer than the %lld seeded: nothing measured\n",
                 home.toLocal8Bit().constData(), stored.count, seeded);
    return false;
}

} // namespace kivo::bench

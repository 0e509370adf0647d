#include "stored_documents.h"

#include <sqlite3.h>

#include <cstdio>

namespace kivo::bench {

namespace fs = std::filesystem;

fs::path database_file(QString const& home)
{
    std::error_code error;
    for (fs::recursive_directory_iterator entry(home.toStdString(), error), end; !error && entry != end;
         entry.increment(error))
        if (entry->path().filename() == "db.sqlite3" && entry->path().parent_path().filename() == "kivo_db.cblite2")
            return entry->path();
    return {};
}

StoredDocuments stored_documents(fs::path const& file)
{
    // No file: nothing was stored yet.
    StoredDocuments stored{.count = file.empty() ? 0 : -1, .text_mb = 0};
    sqlite3* db = nullptr;
    if (file.empty())
        return stored;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return stored;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*), ifnull(sum(length(body)), 0) FROM documents", -1, &statement, nullptr)
            == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW) {
        stored.count = sqlite3_column_int64(statement, 0);
        stored.text_mb = static_cast<double>(sqlite3_column_int64(statement, 1)) / 1024.0 / 1024.0;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return stored;
}

std::map<std::size_t, std::vector<std::string>> results_by_cycles(fs::path const& file)
{
    std::map<std::size_t, std::vector<std::string>> results;
    sqlite3* db = nullptr;
    if (file.empty())
        return results;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return results;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT id, ifnull(json_array_length(body, '$.kinetic.measurements'), 0) FROM documents "
                           "WHERE scope = 'assay' ORDER BY id",
                           -1, &statement, nullptr)
        == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            results[static_cast<std::size_t>(sqlite3_column_int64(statement, 1))].emplace_back(
                reinterpret_cast<char const*>(sqlite3_column_text(statement, 0)),
                static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return results;
}

bool holds_documents(QString const& home, long long seeded)
{
    auto const stored = stored_documents(database_file(home));
    if (stored.count >= seeded)
        return true;
    std::fprintf(stderr, "the store under %s holds %lld documents, fewer than the %lld seeded: nothing measured\n",
                 home.toLocal8Bit().constData(), stored.count, seeded);
    return false;
}

} // namespace kivo::bench

#pragma once

// What the damaged-start tests share: where the database's file and log are in a data folder,
// SQLite's own statistics of the file's pages, and the writes that damage them.

#include "file_bytes.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kivo::test::damaged {

inline std::filesystem::path file_in(std::filesystem::path const& folder)
{
    return folder / "kivo_db.cblite2" / "db.sqlite3";
}

inline std::filesystem::path log_in(std::filesystem::path const& folder)
{
    auto log = file_in(folder);
    log += "-wal";
    return log;
}

inline std::uint32_t big_endian(std::string const& bytes, std::size_t at)
{
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < 4; ++index)
        number = (number << 8) | static_cast<unsigned char>(bytes[at + index]);
    return number;
}

// A page of SQLite's statistics of a file: the path names the page's place in its tree
// ("/003/" a child of the root, "/003/001+000002" the third overflow page of its second cell).
struct PageStat {
    std::uint32_t page = 0;
    std::string path;
    std::string kind;
    std::uintmax_t size = 0;
    int cells = 0;
};

// Every page of `tree` in the tree's own order, as SQLite's page statistics find them.
inline std::vector<PageStat> page_stats(std::filesystem::path const& file, char const* tree)
{
    sqlite3* db = nullptr;
    std::vector<PageStat> pages;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT pageno, path, pagetype, pgsize, ncell FROM dbstat WHERE name = ?1", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, tree, -1, SQLITE_STATIC);
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW)
            pages.push_back({static_cast<std::uint32_t>(sqlite3_column_int64(statement, 0)),
                             reinterpret_cast<char const*>(sqlite3_column_text(statement, 1)),
                             reinterpret_cast<char const*>(sqlite3_column_text(statement, 2)),
                             static_cast<std::uintmax_t>(sqlite3_column_int64(statement, 3)),
                             sqlite3_column_int(statement, 4)});
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return pages;
}

// The file's page size and the pages of `tree` of SQLite's `kind` ("internal", "leaf",
// "overflow") in page order.
inline std::pair<std::uintmax_t, std::vector<std::uint32_t>> pages_of(std::filesystem::path const& file, char const* tree,
                                                                      char const* kind)
{
    std::uintmax_t page_size = 0;
    std::vector<std::uint32_t> pages;
    for (auto const& stat : page_stats(file, tree))
        if (stat.kind == kind) {
            pages.push_back(stat.page);
            page_size = stat.size;
        }
    std::ranges::sort(pages);
    return {page_size, pages};
}

inline void overwrite_page(std::filesystem::path const& file, std::uintmax_t page_size, std::uint32_t page)
{
    overwrite_bytes(file, (page - 1) * page_size, std::string(page_size, '\x55'));
}

inline bool overwrite_at(std::filesystem::path const& file, std::uintmax_t offset, std::size_t count)
{
    if (std::filesystem::file_size(file) < offset + count)
        return false;
    overwrite_bytes(file, offset, std::string(count, '\xEE'));
    return true;
}

} // namespace kivo::test::damaged

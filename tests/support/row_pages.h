#pragma once

// Where an undamaged database file keeps each document, as SQLite's own page statistics find it:
// for tests that damage a page and must know whose it was.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace kivo::test {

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

// A row of the documents' table: scope, type, id.
using RowKey = std::tuple<std::string, std::string, std::string>;

// Of every row of the documents' table of the file, read through its log, the pages it lies on:
// its leaf and the overflow pages of its text. Rows in the order of their numbers fill the
// table's leaves in the tree's order, so many to each; an overflow page's path names its leaf and
// the cell on it. Raises where the statistics do not account for every row.
inline std::map<RowKey, std::set<std::uint32_t>> pages_of_rows(std::filesystem::path const& file)
{
    std::vector<RowKey> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT scope, type, id FROM documents ORDER BY rowid", -1, &statement, nullptr);
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<char const*>(sqlite3_column_text(statement, 0)),
                              reinterpret_cast<char const*>(sqlite3_column_text(statement, 1)),
                              reinterpret_cast<char const*>(sqlite3_column_text(statement, 2)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);

    std::map<RowKey, std::set<std::uint32_t>> pages;
    std::map<std::string, std::size_t> first_row_of_leaf;
    std::size_t next_row = 0;
    for (auto const& stat : page_stats(file, "documents")) {
        if (stat.kind == "leaf") {
            first_row_of_leaf[stat.path] = next_row;
            for (int cell = 0; cell < stat.cells && next_row < rows.size(); ++cell)
                pages[rows[next_row++]].insert(stat.page);
        } else if (stat.kind == "overflow") {
            auto const leaf_end = stat.path.rfind('/') + 1;
            auto const cell = std::stoul(stat.path.substr(leaf_end, stat.path.find('+') - leaf_end), nullptr, 16);
            pages[rows.at(first_row_of_leaf.at(stat.path.substr(0, leaf_end)) + cell)].insert(stat.page);
        }
    }
    if (next_row != rows.size())
        throw std::runtime_error("the pages of the documents were not all found");
    return pages;
}

} // namespace kivo::test

#pragma once

// What the damaged-start tests share: where the database's file and log are in a data folder,
// the pages of a tree as SQLite's own statistics find them, and the writes that damage them.

#include "file_bytes.h"
#include "row_pages.h"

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

// The file's page size and the pages of `tree` of SQLite's `kind` ("internal", "leaf",
// "overflow") in page order.
inline std::pair<std::uintmax_t, std::vector<std::uint32_t>> pages_of(std::filesystem::path const& file, char const* tree,
                                                                      char const* kind)
{
    std::uintmax_t page_size = 0;
    std::vector<std::uint32_t> pages;
    for (auto const& stat : kivo::test::page_stats(file, tree))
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

#pragma once

// The application's own document database writing the carry oracle's databases, with what SQLite
// lets a file and a connection of it differ in beside the application's own settings: the file's
// page size, and a page cache small enough that a transaction larger than it spills dirty pages
// into the log before its commit, out of the order of their numbers. The files can also be copied
// at a commit before SQLite writes the pages it still holds: a log whose current round ends in
// the frames of a transaction that never committed.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace osr::foundation::data {
class Database;
}

namespace kivo::test::carry_oracle {

struct Knobs {
    std::size_t page_size = 4096;
    // Pages SQLite's cache of each connection holds; the library's own default where none.
    std::optional<int> cache_pages;
    // Seeds SQLite's randomness, which salts the log's rounds: the same writes make the same bytes.
    unsigned seed = 0;
};

struct Files {
    std::string file;
    std::string log;
};

// One writer at a time in a process: the knobs reach the connections as SQLite opens them.
class Writer {
public:
    // A new database "kivo_db" in `folder`.
    Writer(std::filesystem::path folder, Knobs knobs);
    ~Writer();
    Writer(Writer const&) = delete;
    Writer& operator=(Writer const&) = delete;

    // Stores the texts of the collection ("oracle", `type`) and removes the documents of `removed`
    // in one transaction, as the application writes: protocols with the summary their lists show.
    void write(std::string_view type, std::vector<std::string> const& texts, std::vector<std::string> const& removed);
    // Moves the log's pages into the file as SQLite's checkpoint of the mode does.
    void checkpoint(char const* mode);
    // Closes the database: the last connection moves the log into the file and removes it.
    void close();

    [[nodiscard]] Files files() const;
    // The salt of the log's current round and how many frames it holds, read from the frames'
    // headers alone.
    [[nodiscard]] std::pair<std::string, std::size_t> round(std::size_t page_size) const;
    // Changes whenever a checkpoint writes into the file.
    [[nodiscard]] std::string file_stamp() const;
    // Copies the files at the next write's commit, before its pages still in SQLite's cache are
    // written: what a copy taken while that transaction was open holds.
    void copy_at_next_commit();
    // The files copied at that commit, once it came.
    [[nodiscard]] std::optional<Files> copied() const;

private:
    std::filesystem::path folder_;
    std::unique_ptr<osr::foundation::data::Database> database_;
};

} // namespace kivo::test::carry_oracle

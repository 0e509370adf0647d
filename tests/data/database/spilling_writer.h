#pragma once

// A database of our layout written as SQLite writes a transaction larger than its page cache: it
// spills dirty pages into the write-ahead log before the commit, one at a time in the order the
// cache lets them go, and only the pages left at the commit follow in the order of their numbers.
// The cache is made small, so that a few documents spill as a carry batch or a long result does
// under the default cache. Each write is one transaction of the application's own statement.

#include "log_rounds.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_modifier.h"
#include "foundation/data/database/database_sql.h"

#include <fmt/format.h>

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kivo::test::spilled {

namespace fs = std::filesystem;

// A document's text, of the size the id's place asks for, whose bytes tell its version apart from
// every other: an older page of it is seen in any text read whole.
inline std::string text_of(std::string const& id, std::string const& mark, int version, std::size_t fill_size)
{
    std::string fill;
    fill.reserve(fill_size);
    for (std::size_t at = 0; fill.size() < fill_size; ++at)
        fill += fmt::format("{}.{}.{} ", id, version, at);
    fill.resize(fill_size);
    return fmt::format(R"({{"id":"{}","last_user_modified":"{}","text":"{}"}})", id, mark, fill);
}

// One frame of a log as its header tells it.
struct Frame {
    std::uint32_t page = 0;
    std::uint32_t commit = 0;
};

inline std::uint32_t big_endian(std::string const& bytes, std::size_t at)
{
    return (std::uint32_t{static_cast<unsigned char>(bytes[at])} << 24)
         | (std::uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16)
         | (std::uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8) | static_cast<unsigned char>(bytes[at + 3]);
}

// The frames of the log's current round.
inline std::vector<Frame> frames_of(std::string const& log, std::size_t page_size)
{
    std::vector<Frame> frames;
    for (std::size_t index = 0; index < kivo::test::frames_of_current_round(log, page_size); ++index) {
        auto const at = kivo::test::frame_at(index, page_size);
        frames.push_back({big_endian(log, at), big_endian(log, at + 4)});
    }
    return frames;
}

class SpillingWriter {
public:
    // The database "kivo_db" in `folder`, laid out by the application, then written by a handle of
    // a cache of `cache_pages` pages of `page_size` bytes that never moves its log into the file
    // but when told.
    SpillingWriter(fs::path folder, std::size_t page_size, int cache_pages) : folder_(std::move(folder))
    {
        osr::foundation::data::Database("kivo_db", {"Kivo", "test"}, folder_).close();
        if (sqlite3_open(file().c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("the database could not be opened");
        // The page size holds only for a file that has none yet: the layout's file is vacuumed into it.
        execute(fmt::format("PRAGMA journal_mode = DELETE; PRAGMA page_size = {}; VACUUM; PRAGMA journal_mode = WAL; "
                            "PRAGMA secure_delete = ON; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 0; "
                            "PRAGMA cache_size = {}",
                            page_size, cache_pages));
    }
    ~SpillingWriter() { sqlite3_close(db_); }
    SpillingWriter(SpillingWriter const&) = delete;
    SpillingWriter& operator=(SpillingWriter const&) = delete;

    // Writes the texts (with their ids and marks) into the collection protocol/mvx and removes the
    // ids from it, in one transaction.
    void write(std::vector<std::string> const& texts, std::vector<std::string> const& removed = {})
    {
        execute("BEGIN IMMEDIATE");
        sqlite3_stmt* upsert = nullptr;
        sqlite3_prepare_v2(db_, osr::foundation::data::detail::sql::upsert_document, -1, &upsert, nullptr);
        for (auto const& text : texts) {
            auto const keyed = osr::foundation::data::Database::keyed(text);
            sqlite3_bind_text(upsert, 1, "protocol", -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert, 2, "mvx", -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert, 3, keyed.id.c_str(), -1, SQLITE_TRANSIENT);
            if (keyed.last_user_modified)
                sqlite3_bind_text(upsert, 4, keyed.last_user_modified->c_str(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(upsert, 4);
            sqlite3_bind_text(upsert, 5, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(upsert) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(db_));
            sqlite3_reset(upsert);
        }
        sqlite3_finalize(upsert);
        sqlite3_stmt* remove = nullptr;
        sqlite3_prepare_v2(db_, osr::foundation::data::detail::sql::delete_document, -1, &remove, nullptr);
        for (auto const& id : removed) {
            sqlite3_bind_text(remove, 1, "protocol", -1, SQLITE_STATIC);
            sqlite3_bind_text(remove, 2, "mvx", -1, SQLITE_STATIC);
            sqlite3_bind_text(remove, 3, id.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(remove) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(db_));
            sqlite3_reset(remove);
        }
        sqlite3_finalize(remove);
        execute("COMMIT");
        for (auto const& text : texts) {
            auto const id = osr::foundation::data::Database::keyed(text).id;
            newest_[id] = text;
            versions_[id].insert(text);
        }
        for (auto const& id : removed)
            newest_.erase(id);
    }

    // Each document's text as the last commit left it, by id.
    [[nodiscard]] std::map<std::string, std::string> const& newest() const { return newest_; }
    // Every text each document ever had, by id.
    [[nodiscard]] std::map<std::string, std::set<std::string>> const& versions() const { return versions_; }

    // Moves the log into the file; with "RESTART" the next write begins the log again from its start.
    void checkpoint(char const* mode) { execute(fmt::format("PRAGMA wal_checkpoint({})", mode)); }

    // The folder as a crash would leave it: file and log as they are.
    void copy_to(fs::path const& directory) const
    {
        fs::copy(folder_ / "kivo_db.cblite2", directory / "kivo_db.cblite2", fs::copy_options::recursive);
    }

    [[nodiscard]] fs::path file() const { return folder_ / "kivo_db.cblite2" / "db.sqlite3"; }

private:
    void execute(std::string const& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            std::string const reason = message != nullptr ? message : "";
            sqlite3_free(message);
            throw std::runtime_error(fmt::format("'{}' failed: {}", sql, reason));
        }
    }

    fs::path folder_;
    sqlite3* db_ = nullptr;
    std::map<std::string, std::string> newest_;
    std::map<std::string, std::set<std::string>> versions_;
};

} // namespace kivo::test::spilled

#include "foundation/data/database/database_check.h"

#include "foundation/data/database/database_layout.h"
#include "foundation/data/database/read_only_uri.h"
#include "foundation/data/database/detail/write_ahead_log_check.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

namespace osr::foundation::data {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

bool is_damage(int code)
{
    auto const primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

DatabaseCheckResult damaged(std::string reason)
{
    return {DatabaseCheck::Damaged, std::move(reason)};
}

// A file that is not there: Absent, or Unknown when it could not be told.
DatabaseCheckResult absent_or_unknown(std::error_code const& error)
{
    return error ? DatabaseCheckResult{DatabaseCheck::Unknown, error.message()} : DatabaseCheckResult{DatabaseCheck::Absent, {}};
}

std::filesystem::path log_of(std::filesystem::path file)
{
    file += "-wal";
    return file;
}

// The 100-byte header every SQLite database file begins with; its numbers are big-endian.
constexpr std::size_t header_size = 100;
constexpr std::string_view header_magic{"SQLite format 3\0", 16};

std::uint32_t header_number(std::array<unsigned char, header_size> const& header, std::size_t at, std::size_t bytes)
{
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < bytes; ++index)
        number = (number << 8) | header[at + index];
    return number;
}

// Why the main file's header says it is no sound database file; nothing when it does not. Its
// page count is held against the file's size only when no write-ahead log may hold pages of it.
std::optional<std::string> header_damage(std::filesystem::path const& file, std::uintmax_t size, bool log_may_hold_pages)
{
    // Opening a database lays out its file at once: an empty one lost what it held.
    if (size == 0)
        return std::string("the file is empty");
    std::array<unsigned char, header_size> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header_size))
        return fmt::format("the file holds {} bytes, fewer than a database file's header", size);
    if (!std::equal(header_magic.begin(), header_magic.end(), header.begin()))
        return std::string("the file does not begin as a database file");
    auto page_size = header_number(header, 16, 2);
    if (page_size == 1)
        page_size = 65536;
    if (page_size < 512 || (page_size & (page_size - 1)) != 0 || header[21] != 64 || header[22] != 32 || header[23] != 32)
        return std::string("the file's header holds values no database file has");
    auto const change_counter = header_number(header, 24, 4);
    auto const page_count = header_number(header, 28, 4);
    bool const count_valid = page_count > 0 && change_counter == header_number(header, 92, 4);
    if (!log_may_hold_pages && count_valid && std::uintmax_t{page_count} * page_size > size)
        return fmt::format("the file holds {} bytes while its header counts {} pages of {} bytes", size, page_count,
                           page_size);
    return std::nullopt;
}

// Opens the file only to read it (see read_only_uri); Damaged or Unknown with the reason when it
// cannot be opened.
std::variant<DatabaseHandle, DatabaseCheckResult> open_to_read(std::filesystem::path const& file)
{
    sqlite3* raw = nullptr;
    auto const code =
        sqlite3_open_v2(detail::read_only_uri(file).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DatabaseHandle db(raw);
    if (code != SQLITE_OK) {
        auto const extended = raw ? sqlite3_extended_errcode(raw) : code;
        std::string reason = raw ? sqlite3_errmsg(raw) : "out of memory";
        return DatabaseCheckResult{is_damage(extended) ? DatabaseCheck::Damaged : DatabaseCheck::Unknown, std::move(reason)};
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 5'000);
    return db;
}

// Runs `sql` and gives its first row's first column; the state and reason when it fails.
std::variant<std::string, DatabaseCheckResult> first_value(sqlite3* db, char const* sql)
{
    sqlite3_stmt* raw = nullptr;
    auto code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StatementHandle const statement(raw);
    if (code == SQLITE_OK)
        code = sqlite3_step(raw);
    if (code != SQLITE_ROW)
        return DatabaseCheckResult{is_damage(code) ? DatabaseCheck::Damaged : DatabaseCheck::Unknown, sqlite3_errmsg(db)};
    auto const* text = reinterpret_cast<char const*>(sqlite3_column_text(raw, 0));
    return std::string(text ? text : "");
}

} // namespace

DatabaseCheckResult check_database_at_open(std::string const& name, std::filesystem::path const& directory)
{
    auto const file = detail::database_file_of(name, directory);
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return absent_or_unknown(error);
    if (std::filesystem::is_directory(file, error))
        return damaged("a folder stands where the database file belongs");
    auto const size = std::filesystem::file_size(file, error);
    if (error)
        return {DatabaseCheck::Unknown, error.message()};
    auto const log = log_of(file);
    auto const log_size = std::filesystem::file_size(log, error);
    bool const log_may_hold_pages = !error && log_size > 0;
    if (auto damage = header_damage(file, size, log_may_hold_pages))
        return damaged(std::move(*damage));
    if (auto damage = detail::write_ahead_log_damage(log))
        return damaged("its write-ahead log is damaged: " + *damage);
    auto opened = open_to_read(file);
    if (auto const* failed = std::get_if<DatabaseCheckResult>(&opened))
        return *failed;
    // Reading the schema reads the first page and the schema's own pages.
    auto schema = first_value(std::get<DatabaseHandle>(opened).get(), "SELECT count(*) FROM sqlite_schema");
    if (auto const* failed = std::get_if<DatabaseCheckResult>(&schema))
        return *failed;
    return {DatabaseCheck::Sound, {}};
}

DatabaseCheckResult check_database_pages(std::string const& name, std::filesystem::path const& directory,
                                         std::stop_token const& stop)
{
    auto const file = detail::database_file_of(name, directory);
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return absent_or_unknown(error);
    auto opened = open_to_read(file);
    if (auto const* failed = std::get_if<DatabaseCheckResult>(&opened))
        return *failed;
    auto* const db = std::get<DatabaseHandle>(opened).get();
    // The check is one long step of SQLite's machine: an interrupt ends it at once, and SQLite asks
    // the progress handler between the trees it checks, in case the stop came before the step.
    // The callback goes before the connection.
    std::stop_callback const interrupt(stop, [db] { sqlite3_interrupt(db); });
    sqlite3_progress_handler(
        db, 1000, [](void* token) { return static_cast<std::stop_token const*>(token)->stop_requested() ? 1 : 0; },
        const_cast<std::stop_token*>(&stop));
    auto verdict = first_value(db, "PRAGMA quick_check(1)");
    if (stop.stop_requested())
        return {DatabaseCheck::Unknown, "the check was stopped"};
    if (auto const* failed = std::get_if<DatabaseCheckResult>(&verdict))
        return *failed;
    auto const& text = std::get<std::string>(verdict);
    if (text != "ok")
        return damaged(text);
    return {DatabaseCheck::Sound, {}};
}

DatabaseCheck check_database(std::string const& name, std::filesystem::path const& directory)
{
    auto const at_open = check_database_at_open(name, directory);
    if (at_open.state != DatabaseCheck::Sound)
        return at_open.state;
    return check_database_pages(name, directory).state;
}

} // namespace osr::foundation::data

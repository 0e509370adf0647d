/*
 * Makes real SQLite files by driving the application's Database, while reaching beneath it to the
 * connections it opens. One process-wide Writing record links the two: the constructor publishes
 * it before the Database exists, set_knobs reads it as a connection opens, and the commit hook
 * reads it and leaves its copy there. The destructor lets go of the database first and the record
 * after. Copies, round counts and stamps come from the files on disk, not through SQLite.
 */
#include "carry_oracle_writer.h"

#include "log_rounds.h"

#include "foundation/data/database/database.h"

#include <fmt/format.h>

#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace kivo::test::carry_oracle {

namespace {

namespace fs = std::filesystem;
using osr::foundation::data::Database;

constexpr std::string_view scope = "oracle";

fs::path database_file(fs::path const& folder)
{
    return folder / "kivo_db.cblite2" / "db.sqlite3";
}

fs::path database_log(fs::path const& folder)
{
    auto log = database_file(folder);
    log += "-wal";
    return log;
}

std::string contents_of(fs::path const& file)
{
    // A file that cannot be sized, such as a log that closing removed, gives an empty string.
    std::error_code error;
    auto const size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// What the writer of the moment asks of the connections SQLite opens, and what its commit copied.
struct Writing {
    Knobs knobs;
    fs::path folder;
    bool copy_next = false;
    std::optional<Files> copied;
};

// Global because SQLite hands set_knobs no argument of ours; null while no writer exists.
std::atomic<Writing*> writing{nullptr};

// SQLite calls this before the commit takes effect. The flag is cleared first, so one request
// copies one commit; returning anything but 0 would turn the commit into a rollback.
int copy_before_commit(void* /*unused*/)
{
    auto* const now = writing.load();
    if (now != nullptr && now->copy_next) {
        now->copy_next = false;
        now->copied = Files{contents_of(database_file(now->folder)), contents_of(database_log(now->folder))};
    }
    return 0;
}

// Runs as SQLite opens each connection, before the application's handle sets its own pragmas. A
// page size only takes on a file not yet written.
int set_knobs(sqlite3* db, char const** /*error*/, sqlite3_api_routines const* /*api*/)
{
    auto* const now = writing.load();
    if (now == nullptr)
        return SQLITE_OK;
    auto sql = fmt::format("PRAGMA page_size = {};", now->knobs.page_size);
    if (now->knobs.cache_pages)
        sql += fmt::format("PRAGMA cache_size = {};", *now->knobs.cache_pages);
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return SQLITE_ERROR;
    sqlite3_commit_hook(db, copy_before_commit, nullptr);
    return SQLITE_OK;
}

void start_writing(fs::path const& folder, Knobs const& knobs)
{
    // Registered once and kept for the life of the process.
    [[maybe_unused]] static bool const registered =
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&set_knobs)) == SQLITE_OK;
    auto* made = new Writing{.knobs = knobs, .folder = folder};
    Writing* none = nullptr;
    // Succeeds only from null, so a second writer throws and leaves the first one's record in
    // place.
    if (!writing.compare_exchange_strong(none, made)) {
        delete made;
        throw std::logic_error("the oracle writes one database at a time");
    }
}

} // namespace

Writer::Writer(fs::path folder, Knobs knobs) : folder_(std::move(folder))
{
    start_writing(folder_, knobs);
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, static_cast<int>(knobs.seed), nullptr);
    try {
        database_ = std::make_unique<Database>("kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "oracle"}, folder_);
    } catch (...) {
        // The destructor does not run when the constructor throws; a record left here would block
        // every later writer.
        delete writing.exchange(nullptr);
        throw;
    }
}

Writer::~Writer()
{
    // Its connections' hooks can still read the record, so the database must go first.
    database_.reset();
    delete writing.exchange(nullptr);
}

void Writer::write(std::string_view type, std::vector<std::string> const& texts, std::vector<std::string> const& removed)
{
    std::vector<osr::foundation::data::KeyedText> keyed;
    keyed.reserve(texts.size());
    for (auto const& text : texts) {
        keyed.push_back(Database::keyed(text));
        if (type != "result")
            keyed.back().summary = fmt::format(R"({{"id":"{}","last_user_modified":"{}"}})", keyed.back().id,
                                               keyed.back().last_user_modified.value_or(""));
    }
    database_->write(keyed, removed, std::string(scope), std::string(type));
}

void Writer::checkpoint(char const* mode)
{
    sqlite3* db = nullptr;
    auto const sql = fmt::format("PRAGMA wal_checkpoint({})", mode);
    sqlite3_open_v2(database_file(folder_).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    bool const done = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) == 0;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (!done)
        throw std::runtime_error("the oracle's log could not be checkpointed");
}

void Writer::close()
{
    database_->close();
}

Files Writer::files() const
{
    return {contents_of(database_file(folder_)), contents_of(database_log(folder_))};
}

std::pair<std::string, std::size_t> Writer::round(std::size_t page_size) const
{
    std::ifstream in(database_log(folder_), std::ios::binary);
    std::string header(kivo::test::log_header_size, '\0');
    if (!in.read(header.data(), static_cast<std::streamsize>(header.size())))
        return {};
    // Each frame repeats the header's salt at its own byte 8, so the first frame with another salt
    // belongs to an older round. With 4096-byte pages, frame 0 starts at byte 32, its salt at 40,
    // and frame 1 at 4152.
    auto const salt = header.substr(16, 8);
    std::size_t frames = 0;
    std::string frame_salt(8, '\0');
    while (in.seekg(static_cast<std::streamoff>(kivo::test::frame_at(frames, page_size) + 8))
           && in.read(frame_salt.data(), 8) && frame_salt == salt) {
        // A frame whose page the log does not hold whole is none.
        in.seekg(static_cast<std::streamoff>(kivo::test::frame_at(frames + 1, page_size) - 1));
        // Seeking past the end does not fail by itself; only reading the frame's last byte shows
        // that it is there.
        if (in.get(), !in)
            break;
        ++frames;
    }
    return {salt, frames};
}

std::string Writer::file_stamp() const
{
    auto const file = database_file(folder_);
    return fmt::format("{} {}", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
}

void Writer::copy_at_next_commit()
{
    writing.load()->copy_next = true;
}

std::optional<Files> Writer::copied() const
{
    // Empty until a requested copy is made; a later one replaces it.
    return writing.load()->copied;
}

} // namespace kivo::test::carry_oracle

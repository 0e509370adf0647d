#include "foundation/data/database/database_connection.h"

#include "foundation/data/database/read_only_uri.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <limits>
#include <stdexcept>

namespace osr::foundation::data::detail {

namespace {

// Long enough for a large write of another handle (a migration batch) to finish.
constexpr int busy_timeout_ms = 30'000;
constexpr std::size_t max_idle_connections = 8;
constexpr int stoppable_wait_step_ms = 5;

// SQLite's busy handler of a StoppableWait: another try after a short pause, for as long as the
// busy timeout, unless the work was asked to stop.
int wait_unless_stopped(void* stop, int tries)
{
    auto const& token = *static_cast<std::stop_token const*>(stop);
    if (token.stop_requested() || tries >= busy_timeout_ms / stoppable_wait_step_ms)
        return 0;
    sqlite3_sleep(stoppable_wait_step_ms);
    return token.stop_requested() ? 0 : 1;
}

// What the failure the connection's last call met means to the user. SQLite reports a write
// into a full disk as a full database only where it tells it apart; otherwise as an I/O error
// whose system error says it. A file the system lets grow no more is a full disk to the user.
DatabaseFailure failure_met(sqlite3* db, int code)
{
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DatabaseFailure::Damaged;
    case SQLITE_FULL:
        return DatabaseFailure::DiskFull;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
        return DatabaseFailure::NoPermission;
    default:
        break;
    }
    switch (db ? sqlite3_system_errno(db) : 0) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DatabaseFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return DatabaseFailure::NoPermission;
    default:
        return DatabaseFailure::Other;
    }
}

[[noreturn]] void raise(sqlite3* db, int code, std::string const& message)
{
    auto const failure = failure_met(db, code);
    if (failure == DatabaseFailure::Damaged)
        throw DamagedFile(message);
    throw DatabaseError(failure, message);
}

} // namespace

Statement::Statement(Connection& connection, sqlite3_stmt* statement)
    : connection_(connection), statement_(statement)
{
}

Statement::~Statement()
{
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

void Statement::bind(int index, std::string_view text)
{
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("Text too long for the database");
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) != SQLITE_OK)
        connection_.fail("Binding a parameter failed");
}

void Statement::bind(int index, std::optional<std::string> const& text)
{
    if (text) {
        bind(index, std::string_view(*text));
    } else if (sqlite3_bind_null(statement_, index) != SQLITE_OK) {
        connection_.fail("Binding a parameter failed");
    }
}

void Statement::bind(int index, std::int64_t number)
{
    if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK)
        connection_.fail("Binding a parameter failed");
}

bool Statement::step()
{
    switch (sqlite3_step(statement_)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        connection_.fail("Running a statement failed");
    }
}

void Statement::run()
{
    while (step()) {}
}

std::string Statement::text(int column) const
{
    auto const* data = reinterpret_cast<char const*>(sqlite3_column_text(statement_, column));
    return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

std::optional<std::string> Statement::optional_text(int column) const
{
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL)
        return std::nullopt;
    return text(column);
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

Connection::Connection(std::filesystem::path const& file, Access access)
{
    bool const writes = access == Access::ReadWrite;
    auto const flags = SQLITE_OPEN_NOMUTEX
                     | (writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    auto const name = writes ? file.string() : read_only_uri(file);
    if (auto const code = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr); code != SQLITE_OK) {
        auto const message =
            fmt::format("Could not open database file '{}': {}", file.string(), db_ ? sqlite3_errmsg(db_) : "out of memory");
        auto const failure = failure_met(db_, db_ ? sqlite3_extended_errcode(db_) : code);
        sqlite3_close(db_);
        throw DatabaseError(failure, message);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busy_timeout_ms);
    // A committed store survives a power loss: lab results are worth the extra sync. What is
    // removed is cleared from the file, whatever the library's own default: a freed page that kept
    // its rows would give a removed document back to whoever reads a damaged file page by page. A
    // file that is no database fails here, and without a connection to close it the handle closes
    // now.
    try {
        execute("PRAGMA secure_delete = ON");
        if (writes)
            execute("PRAGMA synchronous = FULL");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
    // Pages are read, not memory-mapped: a mapping makes every page a start-up load touched count
    // as the process's own memory for as long as the connection lives (tens of megabytes for ten
    // thousand protocols, against a few of SQLite's page cache) and costs its unmapping at exit,
    // while the load of a large collection measured no faster with it.
}

Connection::~Connection()
{
    for (auto const& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

Statement Connection::prepare(char const* sql)
{
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            fail("Preparing a statement failed");
        found = statements_.emplace(sql, statement).first;
    }
    return Statement(*this, found->second);
}

void Connection::execute(char const* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string const reason = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        raise(db_, sqlite3_extended_errcode(db_), fmt::format("Database statement failed: {}", reason));
    }
}

std::int64_t Connection::changes() const
{
    return sqlite3_changes64(db_);
}

void Connection::fail(std::string_view what) const
{
    raise(db_, sqlite3_extended_errcode(db_), fmt::format("{}: {}", what, sqlite3_errmsg(db_)));
}

Transaction::Transaction(Connection& connection, Kind kind) : connection_(connection)
{
    connection_.prepare(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN").run();
}

Transaction::~Transaction()
{
    if (!open_)
        return;
    try {
        connection_.prepare("ROLLBACK").run();
    } catch (std::exception const&) {
        // SQLite has already rolled back when the failure ended the transaction.
    }
}

void Transaction::commit()
{
    connection_.prepare("COMMIT").run();
    open_ = false;
}

StoppableWait::StoppableWait(Connection& connection, std::stop_token stop)
    : connection_(connection), stop_(std::move(stop))
{
    sqlite3_busy_handler(connection_.db_, wait_unless_stopped, &stop_);
}

StoppableWait::~StoppableWait()
{
    sqlite3_busy_timeout(connection_.db_, busy_timeout_ms);
}

ConnectionPool::Lease::Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
    : pool_(pool), connection_(std::move(connection))
{
}

ConnectionPool::Lease::~Lease()
{
    pool_.give_back(std::move(connection_));
}

ConnectionPool::ConnectionPool(std::filesystem::path file, Access access) : file_(std::move(file)), access_(access) {}

ConnectionPool::Lease ConnectionPool::acquire()
{
    {
        std::lock_guard lock(mutex_);
        if (closed_)
            throw std::runtime_error("The database is closed");
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
    }
    return Lease(*this, std::make_unique<Connection>(file_, access_));
}

void ConnectionPool::give_back(std::unique_ptr<Connection> connection)
{
    std::lock_guard lock(mutex_);
    if (!closed_ && idle_.size() < max_idle_connections)
        idle_.push_back(std::move(connection));
}

void ConnectionPool::close()
{
    std::vector<std::unique_ptr<Connection>> closing;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        closing.swap(idle_);
    }
}

} // namespace osr::foundation::data::detail

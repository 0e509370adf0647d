#pragma once

#include "foundation/data/database/database_error.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace osr::foundation::data::detail {

class Connection;

// A statement that failed because the file is damaged where it read (SQLite's "malformed" and
// "not a database"): what lies elsewhere in the file may still be read.
struct DamagedFile : DatabaseError {
    explicit DamagedFile(std::string const& what) : DatabaseError(DatabaseFailure::Damaged, what) {}
};

// Whether a connection may write. A reading one opens the file as read_only_uri says, so nothing
// is written into the database's folder.
enum class Access { ReadWrite, ReadOnly };

// One use of a prepared statement. Texts are bound without copying, so every bound text must
// outlive the use; the statement is reset and its bindings cleared when the use ends.
class Statement {
public:
    Statement(Connection& connection, sqlite3_stmt* statement);
    ~Statement();
    Statement(Statement const&) = delete;
    Statement& operator=(Statement const&) = delete;

    void bind(int index, std::string_view text);
    void bind(int index, std::string const& text) { bind(index, std::string_view(text)); }
    void bind(int index, std::string&& text) = delete;
    void bind(int index, std::optional<std::string> const& text);
    void bind(int index, std::int64_t number);
    // True while a row is there; false when the statement is done.
    bool step();
    void run();
    [[nodiscard]] std::string text(int column) const;
    [[nodiscard]] std::optional<std::string> optional_text(int column) const;
    [[nodiscard]] std::int64_t integer(int column) const;

private:
    Connection& connection_;
    sqlite3_stmt* statement_;
};

// A connection to one database file, used by one thread at a time. Statements are prepared once
// per connection and kept, keyed by their SQL text's address (all SQL texts are constants).
class Connection {
public:
    explicit Connection(std::filesystem::path const& file, Access access = Access::ReadWrite);
    ~Connection();
    Connection(Connection const&) = delete;
    Connection& operator=(Connection const&) = delete;

    Statement prepare(char const* sql);
    void execute(char const* sql);
    [[nodiscard]] std::int64_t changes() const;
    // Raises DamagedFile where the file is damaged, else a DatabaseError of the failure SQLite met.
    [[noreturn]] void fail(std::string_view what) const;

private:
    friend class StoppableWait;

    sqlite3* db_ = nullptr;
    std::map<char const*, sqlite3_stmt*> statements_;
};

// While it lives, the connection's waits for another connection's lock end as soon as `stop` is
// requested, the statement then failing as busy: work that was asked to stop does not sit out
// another writer's transaction first.
class StoppableWait {
public:
    StoppableWait(Connection& connection, std::stop_token stop);
    ~StoppableWait();
    StoppableWait(StoppableWait const&) = delete;
    StoppableWait& operator=(StoppableWait const&) = delete;

private:
    Connection& connection_;
    std::stop_token stop_;
};

// BEGIN .. COMMIT on one connection; rolled back when left without `commit()`. A writing
// transaction takes the write lock at once, so two writers never deadlock on a lock upgrade.
class Transaction {
public:
    enum class Kind { Read, Write };
    Transaction(Connection& connection, Kind kind);
    ~Transaction();
    Transaction(Transaction const&) = delete;
    Transaction& operator=(Transaction const&) = delete;
    void commit();

private:
    Connection& connection_;
    bool open_ = true;
};

// Connections of one handle. A thread takes a free connection for the length of one operation,
// so the GUI thread and every storage worker read at once (WAL) and writers queue on SQLite's lock.
class ConnectionPool {
public:
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection);
        ~Lease();
        Lease(Lease const&) = delete;
        Lease& operator=(Lease const&) = delete;
        Connection& operator*() const { return *connection_; }
        Connection* operator->() const { return connection_.get(); }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<Connection> connection_;
    };

    explicit ConnectionPool(std::filesystem::path file, Access access = Access::ReadWrite);
    // A connection; raises once the pool is closed.
    Lease acquire();
    // Closes every idle connection now and each leased one as it comes back; no connection is
    // handed out any more.
    void close();
    [[nodiscard]] std::filesystem::path const& file() const { return file_; }
    [[nodiscard]] Access access() const { return access_; }

private:
    void give_back(std::unique_ptr<Connection> connection);

    std::filesystem::path file_;
    Access access_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
    bool closed_ = false;
};

} // namespace osr::foundation::data::detail

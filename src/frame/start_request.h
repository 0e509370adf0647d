#pragma once

// What a later start over the same data folder says to the Kivo that runs there, over a local
// socket (later_start_socket.h), and what it is answered. Each is one line of JSON; a request is
// taken only whole and well-formed, since any program of the user may write to the socket.
//
// The conversation: the later start sends its request. A request that opens nothing (no file, no
// database) is answered at once: done, or waiting while the database opens, or repairing while a
// damaged one is carried. One that opens something is answered waiting or repairing, again every
// few seconds (heartbeat_ms) while the running Kivo lives, until its window is up; then ready, to
// which the later start says go if it still waits; only then is the request carried out, and done
// tells what became of each thing it named. A later start that gave up (its time ran out, it was
// killed) says no go, and what it handed over is never carried out. Ended tells that the running
// Kivo ends before it carried the request out; refused, that it did not take it.

#include <QByteArray>
#include <QString>

#include <expected>
#include <optional>
#include <string>

namespace frame {

// A request, with its newline, is at most so long.
inline constexpr qsizetype start_request_limit = 64 * 1024;
// An activation token is at most so long.
inline constexpr qsizetype activation_token_limit = 1024;

// The command line of a later start: the file it names and the database "--import-database" names,
// each an absolute path or empty. A later start runs in a folder of its own, so it resolves a
// relative name before it hands it over. With them the token the desktop gave it to bring a window
// to the front with (activation_token.h), empty without.
struct StartRequest {
    QString file;
    QString import_database;
    QString activation_token;

    // Whether it names a file or a database, whose outcome the later start waits for.
    [[nodiscard]] bool opens_anything() const { return !file.isEmpty() || !import_database.isEmpty(); }
    friend bool operator==(StartRequest const&, StartRequest const&) = default;
};

// The request as it is written to the socket, its newline included.
QByteArray encoded_request(StartRequest const& request);
// The request in `line` (its newline left off); why it is not well-formed otherwise: no JSON
// object, another kind of request, a name Kivo does not know, a value that is no text, a path that
// is not absolute, or a token that is too long or holds control characters.
std::expected<StartRequest, std::string> decoded_request(QByteArray const& line);

// The later start's go, with its newline; and whether `line` (its newline left off) is one.
QByteArray encoded_go();
bool is_go(QByteArray const& line);

// What became of one thing a request named, as the window tells it.
struct Outcome {
    enum class Result {
        Done,
        // Not every document of a database was imported.
        Partly,
        NotDone,
    };
    Result result = Result::Done;
    // Why not, in the words the window shows; empty when done.
    QString reason;
    friend bool operator==(Outcome const&, Outcome const&) = default;
};

// What the running Kivo answers.
struct StartAnswer {
    enum class Kind {
        // Not taken: it was not well-formed or came from another user.
        Refused,
        // Taken; it waits for the window while the database opens.
        Waiting,
        // Taken; it waits for the window while a damaged database is repaired.
        Repairing,
        // The window is up: does the later start still wait?
        Ready,
        // Done: the window is brought to the front, and what the request named is told below.
        Done,
        // The running Kivo ends before it carried the request out.
        Ended,
    };
    Kind kind = Kind::Refused;
    // With Done, for a request that named them.
    std::optional<Outcome> file;
    std::optional<Outcome> import_database;
    friend bool operator==(StartAnswer const&, StartAnswer const&) = default;
};

// How often the running Kivo tells a later start that waits that it is still there.
inline constexpr int heartbeat_ms = 5000;

QByteArray encoded_answer(StartAnswer const& answer);
// The answer in `line`; nothing readable is taken for a refusal.
StartAnswer decoded_answer(QByteArray const& line);

} // namespace frame

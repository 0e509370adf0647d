#pragma once

// What a later start over the same data folder hands to the Kivo that runs there, over a local
// socket in that folder, and what it is answered. Each is one line of JSON; a request is taken only
// whole and well-formed, since any program of the user may write to the socket.

#include <QByteArray>
#include <QString>

#include <expected>
#include <filesystem>
#include <string>

namespace frame {

// The socket the running Kivo listens at in its data folder `directory`.
std::filesystem::path later_starts_socket(std::filesystem::path const& directory);

// A request, with its newline, is at most so long.
inline constexpr qsizetype start_request_limit = 64 * 1024;

// The command line of a later start: the file it names and the database "--import-database" names,
// each an absolute path or empty. A later start runs in a folder of its own, so it resolves a
// relative name before it hands it over.
struct StartRequest {
    QString file;
    QString import_database;
    friend bool operator==(StartRequest const&, StartRequest const&) = default;
};

// The request as it is written to the socket, its newline included.
QByteArray encoded_request(StartRequest const& request);
// The request in `line` (its newline left off); why it is not well-formed otherwise: no JSON
// object, another kind of request, a name Kivo does not know, a value that is no text, or a path
// that is not absolute.
std::expected<StartRequest, std::string> decoded_request(QByteArray const& line);

// What the running Kivo answers a request.
enum class StartAnswer {
    // Not taken: it was not well-formed or came from another user.
    Refused,
    // Taken and done at once: the window is up.
    Done,
    // Taken, to be done once the window is up: the run still opens its database.
    Waiting,
};

QByteArray encoded_answer(StartAnswer answer);
// The answer in `line`; nothing readable is taken for a refusal.
StartAnswer decoded_answer(QByteArray const& line);

} // namespace frame

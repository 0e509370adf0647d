/*
 * Chooses and clears the path for the socket of a data folder, and keeps the note that tells other
 * processes which process listens there. The socket's name comes from the folder's identity, its
 * place from the first of two private folders that serves. Preparing comes first, as the note
 * records the path that came of it. Readers take the note only when it is well formed and its
 * process still runs, and a process removes only a note that carries its own id. Failures in
 * choosing a place are handed back as words, each step adding its own.
 */
#include "frame/later_start_socket.h"

#include "data/database/note_files.h"
#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>
#include <system_error>

namespace frame {

namespace {

namespace fs = std::filesystem;

// Reads errno, so it must be called before another system call can overwrite it.
std::string system_words()
{
    return std::strerror(errno);
}

// "kivo-<16 hex digits>.socket", from the folder's device and inode.
std::expected<std::string, std::string> socket_name(fs::path const& data_folder)
{
    // stat follows links, so a link to the data folder gives the device and inode of the folder
    // itself.
    struct stat status {};
    if (::stat(data_folder.c_str(), &status) != 0)
        return std::unexpected("the data folder '" + data_folder.string() + "' cannot be read: " + system_words());
    // The colon keeps pairs apart that would otherwise run together, such as 1 and 23 against 12
    // and 3.
    auto const identity = std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
    auto const digest = QCryptographicHash::hash(QByteArray::fromStdString(identity), QCryptographicHash::Sha256);
    // The name is 28 bytes long whatever the numbers are: 5 for "kivo-", 16 digits and 7 for
    // ".socket".
    return "kivo-" + digest.toHex().left(16).toStdString() + ".socket";
}

// Why a folder of `user`'s that no one else may enter is not what `status` tells; nothing when it is.
std::optional<std::string> not_private(struct stat const& status, uid_t user)
{
    if (!S_ISDIR(status.st_mode))
        return "it is no folder";
    if (status.st_uid != user)
        return "it belongs to the user " + std::to_string(status.st_uid);
    // Any single permission bit for group or others is enough to fail: 0700 passes, 0750 and 0701
    // do not.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return "others may enter it";
    return std::nullopt;
}

// The session's runtime folder: the user's alone, as the session makes it.
std::expected<fs::path, std::string> runtime_folder(SocketFolders const& folders)
{
    // A relative path would mean another folder for each working folder, so it counts as none
    // named.
    if (folders.runtime.empty() || !folders.runtime.is_absolute())
        return std::unexpected(std::string("the session names no runtime folder"));
    struct stat status {};
    if (::stat(folders.runtime.c_str(), &status) != 0)
        return std::unexpected("the runtime folder '" + folders.runtime.string() + "' cannot be read: " + system_words());
    if (auto const why = not_private(status, folders.user))
        return std::unexpected("the runtime folder '" + folders.runtime.string() + "' is not the user's alone: " + *why);
    return folders.runtime;
}

// "kivo-<user>" in the temporary folder, made when missing. What another user put there is never
// taken: it may be meant to catch what Kivo hands over. What the user's own runs left in its place
// is made what it must be.
std::expected<fs::path, std::string> own_temporary_folder(SocketFolders const& folders)
{
    auto const folder = folders.temporary / ("kivo-" + std::to_string(folders.user));
    struct stat status {};
    // lstat looks at the entry itself, so a link is not taken for the folder it points to. Only
    // the user's own entry that is no folder is removed here, which lets mkdir take its place.
    if (::lstat(folder.c_str(), &status) == 0 && status.st_uid == folders.user && !S_ISDIR(status.st_mode))
        ::unlink(folder.c_str());
    // EEXIST is no failure here: a folder from an earlier run is used again, and the checks below
    // decide whether it may be.
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return std::unexpected("the folder '" + folder.string() + "' cannot be made: " + system_words());
    if (::lstat(folder.c_str(), &status) != 0)
        return std::unexpected("the folder '" + folder.string() + "' cannot be read: " + system_words());
    // The user's own folder with wider permissions, say 0755, is narrowed to 0700 instead of being
    // refused.
    if (status.st_uid == folders.user && S_ISDIR(status.st_mode) && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(folder.c_str(), S_IRWXU);
    // Read again because chmod may have changed the mode, or failed: its result is not looked at,
    // and not_private judges what is really there.
    if (::lstat(folder.c_str(), &status) != 0)
        return std::unexpected("the folder '" + folder.string() + "' cannot be read: " + system_words());
    if (auto const why = not_private(status, folders.user))
        return std::unexpected("the folder '" + folder.string() + "' cannot be used: " + *why);
    return folder;
}

// Whatever stands where the socket goes: a socket a killed run left, a folder, a file, a link.
void clear_place(fs::path const& socket)
{
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is missing is found too.
    // remove_all then removes the link and leaves its target alone.
    if (!fs::exists(fs::symlink_status(socket, error)))
        return;
    app_log()->warn("'{}' stood where the socket for later starts goes and is removed", socket.string());
    fs::remove_all(socket, error);
}

std::expected<fs::path, std::string> place_in(std::expected<fs::path, std::string> const& folder, std::string const& name)
{
    if (!folder)
        return std::unexpected(folder.error());
    auto socket = *folder / name;
    // The limit counts bytes of the whole path: "/run/user/1000" gives 14 + 1 + 28 = 43, and a
    // folder path may have at most 78. A line break is refused because the note keeps the path on
    // one line.
    if (socket.string().size() > socket_name_limit || socket.string().find('\n') != std::string::npos)
        return std::unexpected("the socket's name '" + socket.string() + "' is longer than a local socket's may be");
    return socket;
}

// "<process>\n<socket>\n"; the socket's line is empty when there is none.
std::string note_text(std::optional<fs::path> const& socket)
{
    return std::to_string(::getpid()) + "\n" + (socket ? socket->string() : std::string()) + "\n";
}

// Takes exactly what note_text writes, two lines each with its end, so a note cut short is
// refused. "4711\n/a\n" gives process 4711 and the socket "/a"; "4711\n\n" gives the process and
// no socket; "4711\n" alone gives nothing.
std::optional<ReachedAt> read_reached_at(std::string const& text)
{
    auto const first = text.find('\n');
    if (first == std::string::npos || !text.ends_with('\n') || text.find('\n', first + 1) != text.size() - 1)
        return std::nullopt;
    ReachedAt reached;
    auto const process = std::string_view(text).substr(0, first);
    // Nine digits at most keep the number within a pid_t and std::stol from throwing.
    if (process.empty() || process.find_first_not_of("0123456789") != std::string_view::npos || process.size() > 9)
        return std::nullopt;
    reached.process = static_cast<pid_t>(std::stol(std::string(process)));
    auto const socket = text.substr(first + 1, text.size() - first - 2);
    if (!socket.empty()) {
        if (!fs::path(socket).is_absolute() || socket.find('\0') != std::string::npos)
            return std::nullopt;
        reached.socket = socket;
    }
    return reached;
}

bool is_running(pid_t process)
{
    // Signal 0 sends nothing and only asks whether the process exists; EPERM means that it does
    // but may not be signalled. Zero and negative numbers would address process groups, so they
    // are ruled out first.
    return process > 0 && (::kill(process, 0) == 0 || errno == EPERM);
}

} // namespace

std::optional<uid_t> peer_user(QLocalSocket const& connection)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // The kernel supplies these credentials for the connected socket, so they do not rest on
    // anything the other end writes.
    if (::getsockopt(static_cast<int>(connection.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

SocketFolders SocketFolders::of_this_process()
{
    // An unset variable gives an empty path, which runtime_folder turns into an error, and so the
    // temporary folder is tried.
    return {.runtime = qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(),
            .temporary = QDir::tempPath().toStdString(),
            .user = ::geteuid()};
}

std::expected<fs::path, std::string> prepare_later_start_socket(data::database::DataFolder const& folder,
                                                                SocketFolders const& folders)
{
    auto const name = socket_name(folder.directory());
    if (!name)
        return std::unexpected(name.error());
    auto socket = place_in(runtime_folder(folders), *name);
    // Any failure of the first place leads to the second, be it the folder or the name's length.
    // When both fail, both reasons are returned, joined by a semicolon.
    if (!socket) {
        auto fallback = place_in(own_temporary_folder(folders), *name);
        if (!fallback)
            return std::unexpected(socket.error() + "; " + fallback.error());
        socket = std::move(fallback);
    }
    // Clearing waits until a place is chosen, so nothing is removed from a folder that was turned
    // down.
    clear_place(*socket);
    return socket;
}

void note_reached_at(data::database::DataFolder const& folder, std::optional<fs::path> const& socket)
{
    try {
        data::database::write_note(folder.later_starts_note(), note_text(socket));
    } catch (std::exception const& error) {
        // A note that cannot be written does not stop the caller: the exception ends here in the
        // log.
        app_log()->error("Where later starts reach this Kivo could not be noted: {}", error.what());
    }
}

std::optional<ReachedAt> reached_at(data::database::DataFolder const& folder)
{
    auto const text = data::database::read_note(folder.later_starts_note());
    if (!text || text->size() > data::database::note_size_limit)
        return std::nullopt;
    auto reached = read_reached_at(*text);
    // A run that was killed leaves its note behind; asking for the process keeps such a note from
    // being followed.
    if (!reached || !is_running(reached->process))
        return std::nullopt;
    return reached;
}

void forget_reached_at(data::database::DataFolder const& folder)
{
    auto const text = data::database::read_note(folder.later_starts_note());
    // An unreadable or malformed note is left where it is, as it cannot be shown to be this
    // process's.
    if (auto const reached = text ? read_reached_at(*text) : std::nullopt; reached && reached->process == ::getpid())
        data::database::remove_note(folder.later_starts_note());
}

} // namespace frame

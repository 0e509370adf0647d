#pragma once

// Where a later start reaches the Kivo that holds its data folder. The socket does not lie in the
// data folder, whose path may be longer than a local socket's name may be (107 bytes): it lies in
// the user's runtime folder, or where the session names none (or the name would not fit there) in
// a folder only the user may enter in the temporary folder, named after the data folder's identity
// (its device and inode), so that every path to one folder (a link, a bind mount) has the same
// socket and two folders never share one. Whatever stands in the socket's place is cleared: the
// caller holds the data folder's lock, so it is left by a run that was killed or by something
// else. The running Kivo notes in the data folder where it listens, or that it cannot, so that a
// later start finds it whatever its own environment names, and tells at once when it cannot.

#include "data/database/data_folder.h"

#include <sys/types.h>

class QLocalSocket;

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace frame {

// The folders a user's socket may lie in.
struct SocketFolders {
    // The runtime folder the session names (XDG_RUNTIME_DIR); empty when it names none.
    std::filesystem::path runtime;
    // The temporary folder (TMPDIR, else /tmp), in which the user's own folder "kivo-<user>" is made.
    std::filesystem::path temporary;
    uid_t user = 0;

    // This process's, from its environment.
    [[nodiscard]] static SocketFolders of_this_process();
};

// A local socket's name is at most so long.
inline constexpr std::size_t socket_name_limit = 107;

// The socket for the data folder `folder`, its place made ready: in the runtime folder when it is
// the user's alone (a folder of the user's that no one else may enter) and the name fits, else in
// the user's own folder in the temporary folder, made when missing and refused when it is anyone
// else's or others may enter it; whatever stood in the socket's place is removed. Why neither
// serves otherwise, for the log.
[[nodiscard]] std::expected<std::filesystem::path, std::string>
prepare_later_start_socket(data::database::DataFolder const& folder, SocketFolders const& folders);

// The user of the process at the other end of `connection`; nothing when the system does not say.
// Each end takes the other only when it is the same user's.
[[nodiscard]] std::optional<uid_t> peer_user(QLocalSocket const& connection);

// What the running Kivo noted of where later starts reach it.
struct ReachedAt {
    pid_t process = 0;
    // Nothing when no socket could be made.
    std::optional<std::filesystem::path> socket;
};

// Notes for later starts over `folder` that this process listens at `socket`, or that it cannot
// (nothing). Logged when it cannot be noted: later starts then tell that Kivo does not answer.
void note_reached_at(data::database::DataFolder const& folder, std::optional<std::filesystem::path> const& socket);
// What the process that is still running noted; nothing while there is no whole note (a run still
// starting), or the process that wrote it has ended.
[[nodiscard]] std::optional<ReachedAt> reached_at(data::database::DataFolder const& folder);
// The run ends: its note goes, when it is still this process's.
void forget_reached_at(data::database::DataFolder const& folder);

} // namespace frame

#pragma once

// The running Kivo's side of a later start over its data folder: a desktop application runs once,
// so a later start hands the running one what its command line names (the file a file manager
// opens with Kivo, "--import-database") and the running one carries it out, brings its window to
// the front and tells the later start what became of it (start_request.h). It listens at a socket
// that only the user may reach (later_start_socket.h), and takes a request only from a process of
// its own user and only whole and well-formed; anything else is logged and refused. A request that
// comes while the run still opens its database, or repairs it, waits for the window, and the later
// start is told so meanwhile; it is carried out only once the later start, asked when the window
// is up, says it still waits, so that what a later start gave up on is never carried out. The
// socket is answered on a thread of its own: the window's thread may be busy for seconds (building
// the window, a page, an import), and a later start that waits that long for its answer would tell
// the user that Kivo does not answer.

#include "data/database/data_folder.h"
#include "frame/later_start_socket.h"
#include "frame/start_request.h"

#include <QObject>

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

class QThread;

namespace frame {

class LaterStarts : public QObject {
    Q_OBJECT

public:
    // Tells the later start what became of the file and the database its request named, once.
    using Reply = std::function<void(StartAnswer const& done)>;
    // Carries a request out on this object's thread: brings the window to the front, and for a
    // request that opens something, replies once it is done.
    using Take = std::function<void(StartRequest const& request, Reply reply)>;

    // How long a later start has to send its whole request once it is connected.
    static constexpr int request_time_ms = 5000;

    // Listens for processes of the user `user` at the socket for the data folder `folder`, in one of
    // `folders`, and notes where in the data folder (later_start_socket.h). The caller holds the
    // data folder's lock, so what stands in the socket's place is left by a run that was killed or
    // by something else, and is replaced. A socket that cannot be made is logged and noted: later
    // starts then tell at once that this Kivo cannot take what they hand over.
    LaterStarts(data::database::DataFolder folder, SocketFolders const& folders, uid_t user);
    ~LaterStarts() override;

    // Any thread: the run repairs its database; later starts that wait are told so.
    void repairing();
    // The window is up: the requests that wait and every one after go to `take` on this object's
    // thread.
    void window_shown(Take take);
    // No more requests: the run ends, or cannot start and says why in a window of its own. Later
    // starts whose requests were not carried out are told that Kivo ended, and the note of where
    // later starts reach this Kivo goes. Later calls do nothing.
    void close();

    // Where later starts reach this Kivo; nothing when no socket could be made.
    [[nodiscard]] std::optional<std::filesystem::path> const& socket() const { return socket_; }

Q_SIGNALS:
    // A request was taken before the window is up; what the run shows meanwhile comes forward.
    void request_waits();

private:
    class Listener;

    // This object's thread: a request that opens nothing, taken.
    void taken(StartRequest const& request);
    // This object's thread: the later start of conversation `id` said go.
    void go(std::uint64_t id, StartRequest const& request);
    [[nodiscard]] bool sender_gone(std::uint64_t id);

    data::database::DataFolder folder_;
    std::optional<std::filesystem::path> socket_;
    Take take_;
    std::vector<StartRequest> waiting_;
    std::atomic<bool> repairing_{false};
    bool closed_ = false;
    // The conversations whose later start went after it said go, which the listener tells.
    std::mutex gone_mutex_;
    std::set<std::uint64_t> gone_;
    std::unique_ptr<QThread> thread_;
    // Lives on `thread_`.
    std::unique_ptr<Listener> listener_;
};

} // namespace frame

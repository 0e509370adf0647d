#pragma once

// The running Kivo's side of a later start over its data folder: a desktop application runs once,
// so a later start hands the running one what its command line names (the file a file manager
// opens with Kivo, "--import-database") and leaves, and the running one takes it and brings its
// window to the front. It listens at a socket in the data folder that only the user may reach,
// and takes a request only from a process of its own user and only whole and well-formed
// (start_request.h); anything else is logged and refused. A request that comes while the run
// still opens its database waits for the window. The socket is answered on a thread of its own:
// the window's thread may be busy for seconds (building the window, a page, an import), and a
// later start that waits that long for its answer would tell the user that Kivo does not answer.

#include "frame/start_request.h"

#include <QObject>

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace frame {

class LaterStarts : public QObject {
    Q_OBJECT

public:
    using Take = std::function<void(StartRequest const&)>;

    // How long a later start has to send its whole request once it is connected.
    static constexpr int request_time_ms = 5000;

    // Listens at `socket` for processes of the user `user`. The caller holds the data folder's lock,
    // so a socket there is one a run that was killed left, and is replaced. A socket that cannot be
    // made is logged: later starts then tell that Kivo does not answer.
    explicit LaterStarts(std::filesystem::path const& socket, uid_t user);
    ~LaterStarts() override;

    // The window is up: the requests that wait and every one after go to `take` on this object's
    // thread.
    void window_shown(Take take);
    // No more requests: the run ends, or cannot start and says why in a window of its own.
    void close();

Q_SIGNALS:
    // A request was taken before the window is up; what the run shows meanwhile comes forward.
    void request_waits();

private:
    class Listener;

    // This object's thread: a request the listener took.
    void taken(StartRequest const& request);

    Take take_;
    std::vector<StartRequest> waiting_;
    // Read by the listener to answer: set once `take_` is.
    std::atomic<bool> window_up_{false};
    std::unique_ptr<QThread> thread_;
    // Lives on `thread_`.
    std::unique_ptr<Listener> listener_;
};

} // namespace frame

#pragma once

// The running Kivo's side of a later start over its data folder: a desktop application runs once,
// so a later start hands the running one what its command line names (the file a file manager
// opens with Kivo, "--import-database") and leaves, and the running one takes it and brings its
// window to the front. It listens at a socket in the data folder that only the user may reach,
// and takes a request only from a process of its own user and only whole and well-formed
// (start_request.h); anything else is logged and refused. A request that comes while the run
// still opens its database waits for the window.

#include "frame/start_request.h"

#include <QObject>

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;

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

    // The window is up: the requests that wait and every one after go to `take` at once.
    void window_shown(Take take);
    // No more requests: the run ends, or cannot start and says why in a window of its own.
    void close();

Q_SIGNALS:
    // A request was taken before the window is up; what the run shows meanwhile comes forward.
    void request_waits();

private:
    void on_new_connection();
    void on_ready_read(QLocalSocket& connection);
    void refuse(QLocalSocket& connection, std::string const& why);
    void answer(QLocalSocket& connection, StartAnswer answer);

    std::unique_ptr<QLocalServer> server_;
    uid_t user_;
    Take take_;
    std::vector<StartRequest> waiting_;
};

} // namespace frame

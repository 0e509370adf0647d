#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace utility {

// Turns SIGTERM into the Qt signal `terminate_requested`, emitted on the thread that owns the
// handler. The signal handler only writes one byte into a socket pair; a notifier on the other
// end wakes the event loop. The pair is class-wide, so at most one handler may exist at a time.
class UnixSignalHandler : public QObject {
    Q_OBJECT

public:
    explicit UnixSignalHandler(QObject* parent = nullptr);
    ~UnixSignalHandler() override;
    UnixSignalHandler(UnixSignalHandler const&) = delete;
    UnixSignalHandler& operator=(UnixSignalHandler const&) = delete;

    static void handle_sigterm(int signal_number);

Q_SIGNALS:
    // Once for every SIGTERM received.
    void terminate_requested();

private Q_SLOTS:
    void handle_socket_notification();

private:
    static int sigterm_fd[2];
    struct sigaction previous_action_ {};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace utility

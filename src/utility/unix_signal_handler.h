#pragma once

#include <QObject>

#include <csignal>
#include <functional>
#include <thread>

class QSocketNotifier;

namespace utility {

// Turns SIGTERM into the Qt signal `terminate_requested`, emitted on the thread that owns the
// handler, and into a call of the answer given to `answer_elsewhere` on a thread of its own, which
// comes also while the owning thread is kept from its event loop. The signal handler only writes
// one byte into each of two socket pairs; a notifier on the other end of the first wakes the event
// loop, the thread reads the second. The pairs are class-wide, so at most one handler may exist at
// a time.
class UnixSignalHandler : public QObject {
    Q_OBJECT

public:
    explicit UnixSignalHandler(QObject* parent = nullptr);
    ~UnixSignalHandler() override;
    UnixSignalHandler(UnixSignalHandler const&) = delete;
    UnixSignalHandler& operator=(UnixSignalHandler const&) = delete;

    static void handle_sigterm(int signal_number);

    // Calls `answer` on a thread of its own at every SIGTERM from now on, beside the signal; once
    // at the most. The thread ends with the handler.
    void answer_elsewhere(std::function<void()> answer);

Q_SIGNALS:
    // Once for every SIGTERM received.
    void terminate_requested();

private Q_SLOTS:
    void handle_socket_notification();

private:
    static int sigterm_fd[2];
    static int elsewhere_fd[2];
    struct sigaction previous_action_ {};
    QSocketNotifier* notifier_ = nullptr;
    std::jthread elsewhere_;
};

} // namespace utility

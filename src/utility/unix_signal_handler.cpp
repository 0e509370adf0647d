#include "utility/unix_signal_handler.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace utility {

int UnixSignalHandler::sigterm_fd[2] = {-1, -1};

UnixSignalHandler::UnixSignalHandler(QObject* parent)
    : QObject(parent)
{
    // Close-on-exec keeps the pair out of child processes (pkexec); a non-blocking write end lets
    // the signal handler drop a byte instead of hanging when the pair is full.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sigterm_fd) != 0
        || ::fcntl(sigterm_fd[0], F_SETFL, ::fcntl(sigterm_fd[0], F_GETFL) | O_NONBLOCK) != 0)
        qFatal("UnixSignalHandler: couldn't create socketpair for SIGTERM");

    notifier_ = new QSocketNotifier(sigterm_fd[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &UnixSignalHandler::handle_socket_notification);

    struct sigaction action {};
    action.sa_handler = &UnixSignalHandler::handle_sigterm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, &previous_action_) != 0)
        qFatal("UnixSignalHandler: couldn't install SIGTERM handler");
}

UnixSignalHandler::~UnixSignalHandler()
{
    ::sigaction(SIGTERM, &previous_action_, nullptr);
    delete notifier_;
    ::close(sigterm_fd[0]);
    ::close(sigterm_fd[1]);
    sigterm_fd[0] = sigterm_fd[1] = -1;
}

// Signal context: only write() and errno, both async-signal-safe.
void UnixSignalHandler::handle_sigterm(int /*signal_number*/)
{
    auto const saved_errno = errno;
    char const byte = 1;
    [[maybe_unused]] auto const written = ::write(sigterm_fd[0], &byte, sizeof byte);
    errno = saved_errno;
}

void UnixSignalHandler::handle_socket_notification()
{
    notifier_->setEnabled(false);
    char byte = 0;
    [[maybe_unused]] auto const read_count = ::read(sigterm_fd[1], &byte, sizeof byte);
    Q_EMIT terminate_requested();
    notifier_->setEnabled(true);
}

} // namespace utility

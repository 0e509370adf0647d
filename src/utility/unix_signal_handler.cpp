#include "utility/unix_signal_handler.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace utility {

int UnixSignalHandler::sigterm_fd[2] = {-1, -1};
int UnixSignalHandler::elsewhere_fd[2] = {-1, -1};

namespace {

// Close-on-exec keeps the pair out of child processes (pkexec); a non-blocking write end lets the
// signal handler drop a byte instead of hanging when the pair is full.
bool make_pair(int (&fd)[2])
{
    return ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fd) == 0
           && ::fcntl(fd[0], F_SETFL, ::fcntl(fd[0], F_GETFL) | O_NONBLOCK) == 0;
}

// Signal context: write() keeps errno as it was.
void write_byte(int fd)
{
    if (fd < 0)
        return;
    char const byte = 1;
    [[maybe_unused]] auto const written = ::write(fd, &byte, sizeof byte);
}

} // namespace

UnixSignalHandler::UnixSignalHandler(QObject* parent)
    : QObject(parent)
{
    if (!make_pair(sigterm_fd) || !make_pair(elsewhere_fd))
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
    // The thread's read ends at the end of the pair.
    ::shutdown(elsewhere_fd[0], SHUT_RDWR);
    if (elsewhere_.joinable())
        elsewhere_.join();
    for (auto* fd : {sigterm_fd, elsewhere_fd}) {
        ::close(fd[0]);
        ::close(fd[1]);
        fd[0] = fd[1] = -1;
    }
}

void UnixSignalHandler::answer_elsewhere(std::function<void()> answer)
{
    if (elsewhere_.joinable())
        return;
    elsewhere_ = std::jthread([answer = std::move(answer)] {
        char byte = 0;
        while (true) {
            auto const got = ::read(elsewhere_fd[1], &byte, sizeof byte);
            if (got == 0 || (got < 0 && errno != EINTR))
                return;
            if (got > 0)
                answer();
        }
    });
}

// Signal context: only write() and errno, both async-signal-safe.
void UnixSignalHandler::handle_sigterm(int /*signal_number*/)
{
    auto const saved_errno = errno;
    write_byte(sigterm_fd[0]);
    write_byte(elsewhere_fd[0]);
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

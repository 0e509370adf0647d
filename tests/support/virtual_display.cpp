/*
 * Starts Xvfb as a child process, learns its display number through a pipe and puts that number in
 * DISPLAY. The constructor returns once the number has arrived, and the destructor ends the child
 * and reaps it. A separate function selects Qt Quick's OpenGL renderer.
 */
#include "virtual_display.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kivo::test {

namespace {

constexpr int start_timeout_ms = 20000;

// Reads the display number that Xvfb writes to `-displayfd` once it accepts connections.
std::string read_display_number(int fd)
{
    std::string number;
    pollfd poll_fd{fd, POLLIN, 0};
    // One read may bring part of the line, so chunks are joined until the newline: "9" then "9\n"
    // gives "99".
    while (number.empty() || number.back() != '\n') {
        if (poll(&poll_fd, 1, start_timeout_ms) <= 0)
            throw std::runtime_error("Xvfb did not report its display in time");
        char chunk[16];
        auto const count = read(fd, chunk, sizeof chunk);
        if (count <= 0)
            throw std::runtime_error("Xvfb ended before it reported its display");
        number.append(chunk, static_cast<std::size_t>(count));
    }
    number.pop_back();
    return number;
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        throw std::runtime_error("Cannot make a pipe for Xvfb");
    // Xvfb must inherit the write end under the number passed to it, so the read end alone is
    // closed on exec.
    fcntl(pipe_fds[0], F_SETFD, FD_CLOEXEC);
    auto const fd_text = std::to_string(pipe_fds[1]);
    char const* arguments[] = {"Xvfb",   "-displayfd", fd_text.c_str(), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp",     "-noreset",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    auto const spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, read reports end of file if Xvfb exits early, instead of
    // waiting out the timeout.
    close(pipe_fds[1]);
    if (spawned != 0) {
        close(pipe_fds[0]);
        throw std::runtime_error("Cannot start Xvfb (package xvfb): the GPU render tests need it");
    }
    try {
        auto const number = read_display_number(pipe_fds[0]);
        close(pipe_fds[0]);
        setenv("DISPLAY", (":" + number).c_str(), 1);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the child is ended and
        // reaped here.
        close(pipe_fds[0]);
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        throw;
    }
}

VirtualDisplay::~VirtualDisplay()
{
    kill(server_, SIGTERM);
    // A signal can interrupt the wait; giving up then would leave a zombie.
    while (waitpid(server_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void use_gpu_scene_graph()
{
    // The offscreen platform reports no OpenGL before its first context, so Qt Quick would pick
    // its software renderer unless told otherwise.
    QQuickWindow::setSceneGraphBackend(QStringLiteral("rhi"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

} // namespace kivo::test

#include "foundation/stacks/hang_watchdog.h"
#include "foundation/stacks/stack_writing.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <ctime>
#include <string_view>

namespace osr::foundation::stacks {

namespace {

using detail::write_number;
using detail::write_text;

// Long enough to read the symbols of every thread's frames from cold caches on a loaded machine.
constexpr unsigned stacks_naming_seconds = 30;
// A thread that has not taken its stack by then is not answering (it blocks the signal, or the
// kernel holds it).
constexpr int answer_rounds = 200;
constexpr timespec answer_pause{0, 10'000'000};
constexpr std::size_t most_threads = 512;

std::chrono::seconds hang_limit{0};
detail::Frames thread_frames;
// The thread asked for its stack; one that answers after it was given up on leaves the frames
// of the next one alone.
std::atomic<pid_t> asked{0};
std::atomic<bool> answered{false};

int deadline_signal()
{
    return SIGRTMIN + 2;
}

int stack_signal()
{
    return SIGRTMIN + 3;
}

extern "C" void on_stacks_naming_timeout(int)
{
    write_text("\n(the stacks could not be named in time)\n");
    _exit(hung_exit_code);
}

// "Thread <id> (<name>)" and the note, which ends the line.
void write_thread(pid_t thread, std::string_view note)
{
    detail::Digits digits;
    auto const id = detail::digits_of(static_cast<unsigned long>(thread), digits);
    write_text("Thread ");
    write_text(id);
    std::array<char, 64> path{};
    std::size_t length = 0;
    for (auto const part : {std::string_view("/proc/self/task/"), id, std::string_view("/comm")})
        for (auto const c : part)
            path[length++] = c;
    std::array<char, 32> name{};
    if (auto const fd = ::open(path.data(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        // The name ends with a line end.
        auto const read = ::read(fd, name.data(), name.size());
        ::close(fd);
        if (read > 1) {
            write_text(" (");
            write_text({name.data(), static_cast<std::size_t>(read - 1)});
            write_text(")");
        }
    }
    write_text(note);
}

// The ids of the process's threads but the calling one; their count.
std::size_t other_threads(std::array<pid_t, most_threads>& threads)
{
    std::size_t count = 0;
    auto const folder = ::open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return 0;
    alignas(dirent64) std::array<char, 4096> entries;
    for (ssize_t size; (size = getdents64(folder, entries.data(), entries.size())) > 0;) {
        for (ssize_t at = 0; at < size;) {
            auto const* entry = reinterpret_cast<dirent64 const*>(entries.data() + at);
            at += entry->d_reclen;
            pid_t thread = 0;
            for (auto const* c = entry->d_name; *c >= '0' && *c <= '9'; ++c)
                thread = thread * 10 + (*c - '0');
            if (thread > 0 && thread != gettid() && count < threads.size())
                threads[count++] = thread;
        }
    }
    ::close(folder);
    return count;
}

extern "C" void on_stack_request(int, siginfo_t*, void* context)
{
    if (asked.load() != gettid())
        return;
    detail::take_frames(thread_frames, context);
    answered.store(true, std::memory_order_release);
}

void write_stack_of(pid_t thread)
{
    answered.store(false);
    asked.store(thread);
    if (syscall(SYS_tgkill, getpid(), thread, stack_signal()) != 0)
        return;
    for (int round = 0; round < answer_rounds && !answered.load(std::memory_order_acquire); ++round)
        nanosleep(&answer_pause, nullptr);
    asked.store(0);
    if (!answered.load(std::memory_order_acquire)) {
        write_thread(thread, " does not answer\n");
        return;
    }
    write_thread(thread, ":\n");
    detail::write_frames(thread_frames);
}

extern "C" void on_deadline(int, siginfo_t*, void* context)
{
    detail::bound_naming_time(stacks_naming_seconds, on_stacks_naming_timeout);
    write_text("\n");
    detail::write_running_work();
    write_text("Hung: the process still ran after ");
    write_number(static_cast<unsigned long>(hang_limit.count()));
    write_text(" s; the stacks of its threads:\n");
    write_thread(gettid(), gettid() == getpid() ? ", the main thread:\n" : ":\n");
    detail::take_frames(thread_frames, context);
    detail::write_frames(thread_frames);
    std::array<pid_t, most_threads> threads{};
    auto const count = other_threads(threads);
    for (std::size_t i = 0; i < count; ++i)
        write_stack_of(threads[i]);
    write_text("Ended by the hang watchdog\n");
    _exit(hung_exit_code);
}

void handle(int signal_number, void (*handler)(int, siginfo_t*, void*))
{
    struct sigaction action {};
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

} // namespace

void end_hung_process_after(std::chrono::seconds limit)
{
    hang_limit = limit;
    handle(stack_signal(), on_stack_request);
    handle(deadline_signal(), on_deadline);
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = deadline_signal();
    // The C library names the target thread's field in no public macro.
    event._sigev_un._tid = gettid();
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0)
        return;
    itimerspec const deadline{{0, 0}, {static_cast<time_t>(limit.count()), 0}};
    timer_settime(timer, 0, &deadline, nullptr);
}

} // namespace osr::foundation::stacks

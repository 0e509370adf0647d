#include "foundation/stacks/stack_printer.h"
#include "foundation/crash/fatal_signals.h"
#include "foundation/stacks/stack_writing.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <ctime>
#include <string_view>

namespace osr::foundation::stacks {

namespace {

using detail::write_number;
using detail::write_text;

// Long enough to read the symbols of every frame from cold caches on a loaded machine.
constexpr unsigned naming_seconds = 20;

std::atomic_flag printing;
std::atomic_flag printed;
std::atomic<int> dying_signal{0};
detail::Frames frames;

// A stack overflow leaves no stack for the handler; the starting thread gets a spare one, large
// enough for reading the symbols. It stays for the life of the process, as a handler may still be
// running on it.
alignas(16) std::array<char, 256 * 1024> spare_stack;

std::string_view name_of(int signal_number)
{
    for (auto const& fatal : crash::fatal_signals)
        if (fatal.number == signal_number)
            return fatal.name;
    return "a fatal signal";
}

// Leaves the signal to its default action, which ends the process once the handler returns (or
// at once, raised on a thread where it is not blocked).
void die_of(int signal_number)
{
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal_number, &fallback, nullptr);
    raise(signal_number);
}

// The symbols could not be read in time: the process dies as it would have.
extern "C" void on_naming_timeout(int)
{
    write_text("\n(the frames could not be named in time)\n");
    die_of(dying_signal.load());
}

void print_stack(int signal_number, void const* context)
{
    write_text("\n");
    detail::write_running_work();
    write_text("Fatal signal ");
    write_text(name_of(signal_number));
    write_text(" in thread ");
    write_number(static_cast<unsigned long>(gettid()));
    write_text(gettid() == getpid() ? " (the main thread)" : "");
    write_text("; its stack:\n");
    detail::take_frames(frames, context);
    detail::write_frames(frames);
}

// A second thread crashing meanwhile waits a while for the first one's stack, then dies anyway.
void wait_for_first_stack()
{
    timespec const pause{0, 10'000'000};
    for (unsigned round = 0; round < naming_seconds * 100 && !printed.test(); ++round)
        nanosleep(&pause, nullptr);
}

extern "C" void print_and_die(int signal_number, siginfo_t*, void* context)
{
    if (!printing.test_and_set()) {
        dying_signal.store(signal_number);
        detail::bound_naming_time(naming_seconds, on_naming_timeout);
        print_stack(signal_number, context);
        printed.test_and_set();
    } else {
        wait_for_first_stack();
    }
    die_of(signal_number);
}

void provide_spare_stack()
{
    stack_t spare{};
    spare.ss_sp = spare_stack.data();
    spare.ss_size = spare_stack.size();
    sigaltstack(&spare, nullptr);
}

} // namespace

void print_stack_on_fatal_signal()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer reports a fatal signal itself, with files and lines.
    return;
#endif
    provide_spare_stack();
    struct sigaction action {};
    action.sa_sigaction = print_and_die;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (auto const& fatal : crash::fatal_signals)
        sigaction(fatal.number, &action, nullptr);
}

} // namespace osr::foundation::stacks

#include "foundation/crash/stack_printer.h"
#include "foundation/crash/fatal_signals.h"

#include <boost/stacktrace/frame.hpp>
#include <boost/stacktrace/safe_dump_to.hpp>

#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

namespace osr::foundation::crash {

namespace {

// Long enough to read the symbols of every frame from cold caches on a loaded machine.
constexpr unsigned naming_seconds = 20;
constexpr std::size_t most_frames = 200;

std::atomic_flag printing;
std::atomic_flag printed;
std::atomic<int> dying_signal{0};
std::array<boost::stacktrace::frame::native_frame_ptr_t, most_frames + 1> frames;

// A stack overflow leaves no stack for the handler; the starting thread gets a spare one, large
// enough for reading the symbols. It stays for the life of the process, as a handler may still be
// running on it.
alignas(16) std::array<char, 256 * 1024> spare_stack;

void write_text(std::string_view text)
{
    while (!text.empty()) {
        auto const written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void write_number(unsigned long number)
{
    std::array<char, 24> digits{};
    auto position = digits.size();
    do {
        digits[--position] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    write_text({digits.data() + position, digits.size() - position});
}

std::string_view name_of(int signal_number)
{
    for (auto const& fatal : detail::fatal_signals)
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

void start_watchdog()
{
    struct sigaction timeout {};
    timeout.sa_handler = on_naming_timeout;
    sigemptyset(&timeout.sa_mask);
    sigaction(SIGALRM, &timeout, nullptr);
    alarm(naming_seconds);
}

// The instruction the signal interrupted, where the machine is known: the frames above it are the
// handler's own.
void const* interrupted_at(void const* context)
{
    auto const& machine = static_cast<ucontext_t const*>(context)->uc_mcontext;
#if defined(__x86_64__)
    return reinterpret_cast<void const*>(machine.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<void const*>(machine.pc);
#else
    (void)machine;
    return nullptr;
#endif
}

// The frames end with a null one.
std::size_t first_frame_of(void const* interrupted)
{
    for (std::size_t i = 0; frames[i] != nullptr; ++i)
        if (frames[i] == interrupted)
            return i;
    return 0;
}

// A caller's frame holds the address its call returns to, which after a call that does not return
// (abort, a throw) is the start of the next function: the byte before it is still the call's.
// The interrupted frame holds the instruction itself.
boost::stacktrace::frame::native_frame_ptr_t call_of(boost::stacktrace::frame::native_frame_ptr_t address, bool interrupted)
{
    return interrupted ? address : static_cast<char const*>(address) - 1;
}

void print_stack(int signal_number, void const* context)
{
    write_text("\nFatal signal ");
    write_text(name_of(signal_number));
    write_text(" in thread ");
    write_number(static_cast<unsigned long>(gettid()));
    write_text(gettid() == getpid() ? " (the main thread)" : "");
    write_text("; its stack:\n");
    frames.fill(nullptr);
    boost::stacktrace::safe_dump_to(frames.data(), sizeof frames - sizeof frames.back());
    auto const first = first_frame_of(interrupted_at(context));
    for (auto i = first; frames[i] != nullptr; ++i) {
        write_text("#");
        write_number(i - first);
        write_text(" ");
        write_text(boost::stacktrace::to_string(boost::stacktrace::frame(call_of(frames[i], i == first))));
        write_text("\n");
    }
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
        start_watchdog();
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
    for (auto const& fatal : detail::fatal_signals)
        sigaction(fatal.number, &action, nullptr);
}

} // namespace osr::foundation::crash

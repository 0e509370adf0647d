#include "foundation/stacks/stack_writing.h"
#include "foundation/stacks/stack_printer.h"

#include <boost/stacktrace/frame.hpp>
#include <boost/stacktrace/safe_dump_to.hpp>

#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>

namespace osr::foundation::stacks {

namespace {

std::atomic<RunningWork> running_work{nullptr};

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

// A caller's frame holds the address its call returns to, which after a call that does not return
// (abort, a throw) is the start of the next function: the byte before it is still the call's.
// The interrupted frame holds the instruction itself.
boost::stacktrace::frame::native_frame_ptr_t call_of(void const* address, bool interrupted)
{
    return interrupted ? address : static_cast<char const*>(address) - 1;
}

} // namespace

void name_running_work(RunningWork name)
{
    running_work.store(name);
}

namespace detail {

void write_text(std::string_view text)
{
    while (!text.empty()) {
        auto const written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string_view digits_of(unsigned long number, Digits& digits)
{
    auto position = digits.size();
    do {
        digits[--position] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    return {digits.data() + position, digits.size() - position};
}

void write_number(unsigned long number)
{
    Digits digits;
    write_text(digits_of(number, digits));
}

void write_running_work()
{
    auto const name = running_work.load();
    auto const* running = name ? name() : nullptr;
    if (running == nullptr || *running == '\0')
        return;
    write_text("Running: ");
    write_text(running);
    write_text("\n");
}

void take_frames(Frames& frames, void const* context)
{
    frames.addresses.fill(nullptr);
    boost::stacktrace::safe_dump_to(frames.addresses.data(), sizeof frames.addresses - sizeof frames.addresses.back());
    auto const interrupted = interrupted_at(context);
    frames.first = 0;
    for (std::size_t i = 0; frames.addresses[i] != nullptr; ++i)
        if (frames.addresses[i] == interrupted) {
            frames.first = i;
            break;
        }
}

void bound_naming_time(unsigned seconds, void (*on_timeout)(int))
{
    struct sigaction timeout {};
    timeout.sa_handler = on_timeout;
    sigemptyset(&timeout.sa_mask);
    sigaction(SIGALRM, &timeout, nullptr);
    alarm(seconds);
}

void write_frames(Frames const& frames)
{
    for (auto i = frames.first; frames.addresses[i] != nullptr; ++i) {
        write_text("#");
        write_number(i - frames.first);
        write_text(" ");
        write_text(boost::stacktrace::to_string(
            boost::stacktrace::frame(call_of(frames.addresses[i], i == frames.first))));
        write_text("\n");
    }
}

} // namespace detail

} // namespace osr::foundation::stacks

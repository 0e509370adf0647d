#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What both stack printers (the one of a crash and the watchdog of a hang) write, from inside a
// signal handler: texts and numbers without the C library's buffers, and the frames of the
// thread the signal interrupted.
namespace osr::foundation::stacks::detail {

void write_text(std::string_view text);
void write_number(unsigned long number);

// The decimal digits of the number, written into `digits`.
using Digits = std::array<char, 20>;
std::string_view digits_of(unsigned long number, Digits& digits);

// "Running: <name>" and a line end, when the process named the work it runs.
void write_running_work();

// A thread's return addresses, innermost first, ending with a null one; `first` is the frame the
// signal interrupted, those before it are the handler's own.
struct Frames {
    static constexpr std::size_t most = 200;
    std::array<void const*, most + 1> addresses{};
    std::size_t first = 0;
};

// Takes the calling thread's frames in a signal handler; `context` is the handler's third argument.
// Safe in a signal handler.
void take_frames(Frames& frames, void const* context);

// Runs `on_timeout` as the handler of SIGALRM once `seconds` have passed, to end a print whose
// naming takes too long.
void bound_naming_time(unsigned seconds, void (*on_timeout)(int));

// A line a frame: "#<n> <function> ..." with, where the binary has debug information, its file
// and line. Naming reads the binaries' symbol tables, which is not safe in a signal handler: the
// caller bounds the time it may take.
void write_frames(Frames const& frames);

} // namespace osr::foundation::stacks::detail

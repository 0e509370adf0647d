#pragma once

// The stack printer, for programs whose output is their record, such as tests run in CI: when the
// process dies of a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) it writes the crashing
// thread's stack to standard error, a frame a line with the function and, where the binary has
// debug information, its file and line; then the signal ends the process as it would have without
// it, core dump and all.
//
// Naming the frames reads the binaries' symbol tables, which is not safe in a signal handler: a
// crash inside the memory allocator may hold what the reading needs. A watchdog then ends the
// process with its signal after a few seconds, so that a crash is never turned into a hang.
namespace osr::foundation::stacks {

// Installs the handlers; an earlier reporter or printer is replaced. A thread crashing while
// another one prints waits for it, then dies. Built with the address sanitizer, whose own report
// of a fatal signal names files and lines, it leaves the signals to the sanitizer.
void print_stack_on_fatal_signal();

// Names the work the process runs (the test that runs, say) in a line above a printed stack, here
// and in the hang watchdog's print. The function is called in a signal handler: it reads what is
// already there, without a lock or an allocation, and returns null when nothing is named.
using RunningWork = char const* (*)();
void name_running_work(RunningWork name);

} // namespace osr::foundation::stacks

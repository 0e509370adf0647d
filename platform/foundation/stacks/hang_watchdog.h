#pragma once

#include <chrono>

// The hang watchdog, for programs that another one ends when they take too long, such as tests
// run by CTest: a hang ended from outside prints nothing. Shortly before that, the watchdog
// writes the stack of every thread of the process to standard error, the starting thread's first,
// each headed by its id and name, below the work the process named as running
// (`name_running_work`, stack_printer.h); then it ends the process with `hung_exit_code`.
namespace osr::foundation::stacks {

// As timeout(1) ends what it runs out of time for.
inline constexpr int hung_exit_code = 124;

// Called on the thread whose stack is to come first (the main thread), once. The process ends
// `limit` after the call unless it has ended before. Each thread is asked for its stack with a
// real-time signal; one that blocks it is named without its stack.
void end_hung_process_after(std::chrono::seconds limit);

} // namespace osr::foundation::stacks

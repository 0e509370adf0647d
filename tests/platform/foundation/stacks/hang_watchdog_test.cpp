#include "foundation/stacks/hang_watchdog.h"
#include "foundation/stacks/stack_printer.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace hung_stacks {

// Each waits in a frame of its own, never merged with a function of the same code.
[[gnu::noipa, noreturn]] void main_thread_waits_here()
{
    for (;;)
        pause();
}

[[gnu::noipa, noreturn]] void helper_waits_here()
{
    for (;;)
        pause();
}

char const* planted_work()
{
    return "the planted hang";
}

// The child hangs in its main thread and in a named helper: the watchdog prints both stacks, the
// main thread's first, under the work the process named, and ends the child with its code.
TEST(HangWatchdog, PrintsEveryThreadsStackThenEndsTheProcess)
{
    EXPECT_EXIT(
        {
            osr::foundation::stacks::name_running_work(&planted_work);
            std::thread helper(&helper_waits_here);
            pthread_setname_np(helper.native_handle(), "planted helper");
            helper.detach();
            osr::foundation::stacks::end_hung_process_after(std::chrono::seconds(1));
            main_thread_waits_here();
        },
        testing::ExitedWithCode(osr::foundation::stacks::hung_exit_code),
        "Running: the planted hang\n"
        "Hung: the process still ran after 1 s; the stacks of its threads:\n"
        "Thread [0-9]+ \\([^)]*\\), the main thread:\n"
        "#0 [^\n]*\n(#[0-9]+ [^\n]*\n)*#[0-9]+ hung_stacks::main_thread_waits_here\\(\\) [^\n]*\n(#[0-9]+ [^\n]*\n)*"
        "Thread [0-9]+ \\(planted helper\\):\n"
        "#0 [^\n]*\n(#[0-9]+ [^\n]*\n)*#[0-9]+ hung_stacks::helper_waits_here\\(\\) [^\n]*\n(#[0-9]+ [^\n]*\n)*"
        "Ended by the hang watchdog\n");
}

} // namespace hung_stacks

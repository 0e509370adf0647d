#include "foundation/stacks/stack_printer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

namespace printed_stacks {

// Each crashes in a frame of its own, never merged with a function of the same code.
// The undefined-behaviour sanitizer would end the child at the write itself, before the signal
// this test is about.
__attribute__((no_sanitize("undefined"), noipa)) void null_write_here()
{
    int volatile* volatile nowhere = nullptr;
    *nowhere = 1;
}

__attribute__((noipa)) void abort_here()
{
    std::abort();
}

__attribute__((noipa)) void arithmetic_error_here()
{
    std::raise(SIGFPE);
}

struct Case {
    char const* name;
    int signal;
    void (*crash)();
    // The first lines the child writes to standard error, up to the frame of the crashing function.
    char const* stack;
};

class ACrash : public testing::TestWithParam<Case> {};

// The child is the process's only thread, its main thread. A null write names the writing
// function first; a raised signal has the C library's frames above it.
TEST_P(ACrash, PrintsItsStackAndDiesOfItsSignal)
{
    auto const& [name, signal, crash_now, stack] = GetParam();
    EXPECT_EXIT(
        {
            osr::foundation::stacks::print_stack_on_fatal_signal();
            crash_now();
        },
        testing::KilledBySignal(signal), stack);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ACrash,
    testing::Values(
        Case{"NullWrite", SIGSEGV, &null_write_here,
             "Fatal signal SIGSEGV \\(invalid memory access\\) in thread [0-9]+ \\(the main thread\\); its stack:\n"
             "#0 printed_stacks::null_write_here\\(\\) "},
        Case{"Abort", SIGABRT, &abort_here,
             "Fatal signal SIGABRT \\(abort\\) in thread [0-9]+ \\(the main thread\\); its stack:\n"
             "#0 [^\n]*\n(#[0-9]+ [^\n]*\n)*#[0-9]+ printed_stacks::abort_here\\(\\) "},
        Case{"ArithmeticError", SIGFPE, &arithmetic_error_here,
             "Fatal signal SIGFPE \\(arithmetic error\\) in thread [0-9]+ \\(the main thread\\); its stack:\n"
             "#0 [^\n]*\n(#[0-9]+ [^\n]*\n)*#[0-9]+ printed_stacks::arithmetic_error_here\\(\\) "}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(StackPrinter, NamesAnotherThreadThatCrashes)
{
    EXPECT_EXIT(
        {
            osr::foundation::stacks::print_stack_on_fatal_signal();
            std::thread(&null_write_here).join();
        },
        testing::KilledBySignal(SIGSEGV),
        "Fatal signal SIGSEGV \\(invalid memory access\\) in thread [0-9]+; its stack:\n"
        "#0 printed_stacks::null_write_here\\(\\) ");
}

// What the test programs' mains install: a test that crashes shows where.
TEST(StackPrinter, IsInstalledByTheTestMain)
{
    EXPECT_EXIT(null_write_here(), testing::KilledBySignal(SIGSEGV),
                "; its stack:\n#0 printed_stacks::null_write_here\\(\\) ");
}

} // namespace printed_stacks

#include "google_test_outcome.h"
#include "test_watchdog.h"

#include "foundation/stacks/stack_printer.h"

#include <gtest/gtest.h>

// The main of the tests of code without Qt: GoogleTest's own, but a crash prints its stack to the
// test's output, and so does a hang before CTest's timeout; a skipped test shows as one.
int main(int argc, char** argv)
{
    osr::foundation::stacks::print_stack_on_fatal_signal();
    testing::InitGoogleTest(&argc, argv);
    kivo::test::watch_google_tests();
    return kivo::test::run_google_tests();
}

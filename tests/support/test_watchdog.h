#pragma once

#include "foundation/stacks/stack_printer.h"

namespace kivo::test {

// A test program that hangs prints the stacks of its threads and ends before CTest ends it
// without a word at its timeout (600 s): after KIVO_TEST_WATCHDOG_SECONDS seconds, 540 unless
// set. A value that is not a whole number of seconds from 1 to 86400 (a day) ends the program
// at once with a message that names it, rather than letting a typing slip stand for the default.
// `running` names the test that runs above those stacks and above the stack of a thread that
// crashes; null names none. Called on the main thread, once.
void watch_for_hangs(osr::foundation::stacks::RunningWork running);

// watch_for_hangs for a GoogleTest program, naming the test that runs ("Suite.Test"); called
// after InitGoogleTest.
void watch_google_tests();

} // namespace kivo::test

#include "run_tests.h"
#include "google_test_outcome.h"
#include "private_folders.h"
#include "test_watchdog.h"

#include "foundation/stacks/stack_printer.h"
#include "foundation/data/module/password_strength.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kivo::test {

// Every Qt test runs offscreen against private data, settings and cache folders, so tests never
// read or change what the user's own Kivo keeps, and parallel test runs never share a database.
// Lock passwords are hashed at the least strength: tests lock protocols by the hundred, and the
// application's own strength costs most of a second per hash. A crash prints its stack to the
// test's output, and so does a hang before CTest's timeout; a skipped test shows as one.
int run_tests(int argc, char** argv)
{
    osr::foundation::stacks::print_stack_on_fatal_signal();
    namespace module = osr::foundation::data::module;
    module::set_password_strength(module::PasswordStrength::minimum());
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    use_private_folders(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    watch_google_tests();
    return run_google_tests();
}

} // namespace kivo::test

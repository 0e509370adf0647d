#include "run_tests.h"
#include "private_folders.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kivo::test {

// Every Qt test runs offscreen against private data, settings and cache folders, so tests never
// read or change what the user's own Kivo keeps, and parallel test runs never share a database.
int run_tests(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (auto const& [variable, path] : make_private_folders(home.path()))
        qputenv(variable.toLatin1().constData(), path.toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace kivo::test

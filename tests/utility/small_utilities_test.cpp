/*
 * Checks three small helpers: a bundle that owns signal connections, a callback run after language
 * changes, and the lookup of a resources folder. Signals are triggered by renaming a QTimer, since
 * a changed object name emits at once. Language changes are sent to the application object, and
 * their callbacks wait for the event loop.
 */
#include "utility/connection_bundle.h"
#include "utility/drop_in_directory.h"
#include "utility/language_change.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ConnectionBundle, ClearCutsEveryConnectionAndCanBeRefilled)
{
    QTimer sender;
    int calls = 0;
    utility::ConnectionBundle bundle;
    // Clearing an empty bundle has to work too, and must leave it ready for add().
    bundle.clear();
    bundle.add(QObject::connect(&sender, &QTimer::objectNameChanged, [&calls] { ++calls; }));
    // Adding 1 and 10 tells the slots apart: 11 means both ran once.
    bundle.add(QObject::connect(&sender, &QTimer::objectNameChanged, [&calls] { calls += 10; }));
    sender.setObjectName(QStringLiteral("one"));
    EXPECT_EQ(calls, 11);

    bundle.clear();
    sender.setObjectName(QStringLiteral("two"));
    EXPECT_EQ(calls, 11);

    bundle.add(QObject::connect(&sender, &QTimer::objectNameChanged, [&calls] { ++calls; }));
    sender.setObjectName(QStringLiteral("three"));
    EXPECT_EQ(calls, 12);
}

TEST(ConnectionBundle, DestructionCutsTheConnections)
{
    QTimer sender;
    int calls = 0;
    {
        utility::ConnectionBundle bundle;
        bundle.add(QObject::connect(&sender, &QTimer::objectNameChanged, [&calls] { ++calls; }));
    }
    sender.setObjectName(QStringLiteral("after"));
    EXPECT_EQ(calls, 0);
}

void send_language_change()
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

TEST(LanguageChange, SeveralChangesInOnePassRunTheCallbackOnce)
{
    QObject owner;
    int runs = 0;
    utility::on_language_change(&owner, [&runs] { ++runs; });
    send_language_change();
    send_language_change();
    // Nothing runs during the sends themselves; both changes wait for the next pass of the event
    // loop, which collapses them into a single run.
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);

    send_language_change();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
}

TEST(LanguageChange, NoRunOnceTheOwnerIsGone)
{
    int runs = 0;
    {
        QObject owner;
        utility::on_language_change(&owner, [&runs] { ++runs; });
        // The run is still pending when the owner dies, and the owner's destruction has to drop
        // it.
        send_language_change();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

TEST(DropInDirectory, IsTheBundlesResourcesFolder)
{
    EXPECT_EQ(utility::detail::drop_in_directory_for("/A/App.app/Contents/MacOS"),
              std::filesystem::path("/A/App.app/Contents/Resources"));
    EXPECT_EQ(utility::drop_in_directory().filename(), "Resources");
    // The result must be resolved, not a path that goes up through "..".
    EXPECT_EQ(utility::drop_in_directory().string().find(".."), std::string::npos);
}

} // namespace

/*
 * Checks that SoftwareUpdateHandler passes calls on to its updater and reports the updater's
 * status back through status(), statusChanged and the log. A fake updater records the calls, and
 * the tests play the service's answers through its on_ methods. The last test uses a handler made
 * without an explicit updater, whose answer needs a turn of the event loop.
 */
#include "update/abstract_updater.h"
#include "update/package_managed_updater.h"
#include "update/software_update_handler.h"

#include "log_capture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using update::SoftwareUpdateHandler;

// Stands in for a platform service: records the calls and answers when the test says so.
class FakeUpdater : public update::AbstractUpdater {
public:
    // Leaves the check open: the status stays CheckInProgress until the test gives an answer.
    void refresh(bool silent) override
    {
        setStatus(SoftwareUpdateHandler::CheckInProgress);
        refreshes.push_back(silent);
    }
    void execute() override { ++executions; }

    using AbstractUpdater::on_check_aborted;
    using AbstractUpdater::on_no_update_found;
    using AbstractUpdater::on_update_found;

    std::vector<bool> refreshes;
    int executions = 0;
};

struct Fixture : testing::Test {
    // Members are built in this order: the handler takes the updater, and the spy needs the
    // handler.
    std::shared_ptr<FakeUpdater> updater = std::make_shared<FakeUpdater>();
    SoftwareUpdateHandler handler{updater};
    QSignalSpy changes{&handler, &SoftwareUpdateHandler::statusChanged};
    kivo::test::LogCapture log;

    SoftwareUpdateHandler::UpdateStatus last_change() const
    {
        // Needs at least one recorded change, since last() may not be called on an empty list.
        return changes.last().at(0).value<SoftwareUpdateHandler::UpdateStatus>();
    }
};

using SoftwareUpdateHandlerTest = Fixture;

TEST_F(SoftwareUpdateHandlerTest, ForwardsChecksAndReportsTheServicesAnswers)
{
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::NoUpdateAvailable);
    handler.refresh();
    handler.refresh(true);
    EXPECT_EQ(updater->refreshes, (std::vector<bool>{false, true}));
    // Both refreshes set CheckInProgress, but the second changes nothing: one signal, two log
    // lines.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(log.count("Update status changed to: 2"), 2U);

    updater->on_update_found();
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::UpdateAvailable);
    updater->on_no_update_found();
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::NoUpdateAvailable);
    updater->on_check_aborted(QStringLiteral("feed unreachable"));
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::Error);
    EXPECT_EQ(last_change(), SoftwareUpdateHandler::Error);
    // One change for the check and one for each of the three answers.
    EXPECT_EQ(changes.count(), 4);
    EXPECT_TRUE(log.contains("The update check failed: feed unreachable"));
}

TEST_F(SoftwareUpdateHandlerTest, SameStatusIsLoggedButNotSignalled)
{
    // The handler already starts with this status.
    updater->setStatus(SoftwareUpdateHandler::NoUpdateAvailable);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(log.contains("Update status changed to: 0"));
}

TEST_F(SoftwareUpdateHandlerTest, ExecuteLeavesTheStatus)
{
    updater->on_check_aborted(QStringLiteral("offline"));
    handler.execute();
    EXPECT_EQ(updater->executions, 1);
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::Error);
}

TEST(PackageManagedUpdater, FindsNoUpdateFromTheEventLoop)
{
    SoftwareUpdateHandler handler;
    QSignalSpy changes(&handler, &SoftwareUpdateHandler::statusChanged);
    handler.refresh(true);
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::CheckInProgress);
    QCoreApplication::processEvents();
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::NoUpdateAvailable);
    // One signal for entering CheckInProgress and one for leaving it.
    EXPECT_EQ(changes.count(), 2);
    handler.execute();
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::NoUpdateAvailable);
}

} // namespace

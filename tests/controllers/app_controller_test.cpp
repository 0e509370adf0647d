/*
 * Tests the application controller's shared state: the notification list, the count of running
 * database migrations, the feature switches and the notice about unsaved changes. Notifications
 * are handled by index or by id, and many tests spy on the signals to tell a user's dismissal,
 * which is announced with the id, from a silent withdrawal. Others hand the controller a database,
 * settings, device-access rules or simulated readers and check what it makes of them, at
 * construction or when they change. The fixture empties the settings around each test, because
 * acknowledgements and the customer variant are kept there.
 */
#include "controllers/app_controller.h"
#include "data/settings/application_settings.h"
#include "english_texts.h"
#include "log_capture.h"
#include "simulated_readers.h"
#include "utility/udev_rules.h"

#include "foundation/data/database/database.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using controllers::AppController;
using controllers::AppNotification;

namespace {

using NotificationType = AppNotification::Type;

// An empty id, the default, marks a notification that is not matched with others, so two of them
// can stand side by side.
AppNotification notification(QString const& message, QString const& id = {})
{
    return {.message = message, .extended_message = {}, .id = id, .type = NotificationType::Info};
}

QStringList messages(AppController const& controller)
{
    QStringList texts;
    for (auto const& shown : controller.notifications())
        texts.append(shown.message);
    return texts;
}

// The store is emptied on both sides of a test, so that a value such as an acknowledged rules
// version does not change what a later controller shows. The English texts are held throughout
// because several tests compare messages word for word.
class AppControllerTest : public testing::Test {
protected:
    void SetUp() override { kivo::test::start_with_empty_settings(); }
    void TearDown() override { QSettings().clear(); }

    kivo::test::EnglishTexts english;
};

TEST_F(AppControllerTest, ANotificationWithAShownIdReplacesItInPlace)
{
    AppController controller;
    QSignalSpy const changed(&controller, &AppController::notifications_changed);
    controller.add_notification(notification(QStringLiteral("first a"), QStringLiteral("a")));
    controller.add_notification(notification(QStringLiteral("b"), QStringLiteral("b")));
    controller.add_notification(notification(QStringLiteral("second a"), QStringLiteral("a")));
    controller.add_notification(notification(QStringLiteral("no id")));
    controller.add_notification(notification(QStringLiteral("no id")));

    // Five additions leave four entries: "second a" takes the first slot from "first a", while the
    // two without an id both stay. A replacement counts as a change like an addition, hence five
    // signals.
    EXPECT_EQ(messages(controller), (QStringList{"second a", "b", "no id", "no id"}));
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(AppControllerTest, ClosingAnnouncesTheIdOfANotificationThatHasOne)
{
    AppController controller;
    controller.add_notification(notification(QStringLiteral("plain")));
    controller.add_notification(notification(QStringLiteral("with id"), QStringLiteral("x")));
    controller.add_notification(notification(QStringLiteral("other"), QStringLiteral("y")));
    QSignalSpy const changed(&controller, &AppController::notifications_changed);
    QSignalSpy const closed(&controller, &AppController::notification_closed_by_id);

    controller.close_notification(5);
    EXPECT_EQ(changed.count(), 0);
    // Removes "plain", which has no id to announce; the list moves up, so the next call with index
    // 0 closes "with id".
    controller.close_notification(0);
    EXPECT_EQ(closed.count(), 0);
    controller.close_notification(0);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toString(), QStringLiteral("x"));
    // The false argument withdraws the notification without announcing its id, though the list
    // still changes.
    controller.close_notification_by_id(QStringLiteral("y"), false);
    controller.close_notification_by_id(QStringLiteral("unknown"));
    controller.close_notification_by_id({});

    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(controller.notifications().isEmpty());
}

// Overlapping migrations: migrating from the first begin to the last end, announced once each way.
TEST_F(AppControllerTest, CountsOverlappingDatabaseMigrations)
{
    AppController controller;
    QSignalSpy const changed(&controller, &AppController::database_migrating_changed);

    // An end without a begin is ignored; if it took the count to -1, the next begin would only
    // bring it back to 0 and go unnoticed.
    controller.end_database_migration();
    EXPECT_EQ(changed.count(), 0);
    controller.begin_database_migration();
    controller.begin_database_migration();
    EXPECT_TRUE(controller.database_migrating());
    controller.end_database_migration();
    EXPECT_TRUE(controller.database_migrating());
    controller.end_database_migration();
    controller.end_database_migration();

    EXPECT_FALSE(controller.database_migrating());
    // The count went 0, 1, 2, 1, 0, and only the steps away from 0 and back to it are signalled.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(AppControllerTest, EveryFeatureIsOnUntilOneIsSwitchedOff)
{
    AppController controller;
    EXPECT_TRUE(controller.hasFeature(AppController::Feature::Protocols));
    EXPECT_TRUE(controller.hasFeature(AppController::Feature::All));
    // None reads as "nothing is on": false here, and true once All is switched off.
    EXPECT_FALSE(controller.hasFeature(AppController::Feature::None));
    controller.setFeatureEnabled(AppController::Feature::All, false);
    EXPECT_TRUE(controller.hasFeature(AppController::Feature::None));
    EXPECT_FALSE(controller.hasFeature(AppController::Feature::Protocols));
}

// The plate-warning service asks for its warnings by id and withdraws them silently; the user's
// dismissal is announced to it.
TEST_F(AppControllerTest, ServiceWarningsAreOneOfAKindAndWithdrawnSilently)
{
    AppController controller;
    QSignalSpy const closed(&controller, &AppController::notification_closed_by_id);
    controller.add_warning(QStringLiteral("plate"), QStringLiteral("Plate missing"), QStringLiteral("Insert it."));
    controller.add_warning(QStringLiteral("plate"), QStringLiteral("Plate still missing"), {});
    ASSERT_EQ(controller.notifications().size(), 1);
    EXPECT_EQ(controller.notifications().front().type, NotificationType::Warning);
    EXPECT_EQ(controller.notifications().front().message, QStringLiteral("Plate still missing"));

    controller.close_notification_by_id(QStringLiteral("plate"), false);
    EXPECT_EQ(closed.count(), 0);
    controller.add_warning(QStringLiteral("plate"), QStringLiteral("Plate missing"), {});
    // Closing by index is what a dismissal by the user does, so this one is announced although the
    // withdrawal by id before was not.
    controller.close_notification(0);
    EXPECT_EQ(closed.count(), 1);
}

// While changes of documents cannot be written the workspace says so, with a notice the user
// cannot dismiss; it goes once they are written.
TEST_F(AppControllerTest, ChangesNotSavedAreShownUntilTheyAreSaved)
{
    AppController controller;
    QSignalSpy const changed(&controller, &AppController::changes_not_saved_changed);

    controller.set_changes_not_saved(true);
    // Reporting the same state again adds no second notice and sends no second signal.
    controller.set_changes_not_saved(true);

    ASSERT_EQ(controller.notifications().size(), 1);
    auto const notice = controller.notifications().front();
    EXPECT_EQ(notice.message, QStringLiteral("Your changes are not being saved."));
    EXPECT_TRUE(notice.extended_message.contains(QStringLiteral("the disk may be full")));
    EXPECT_EQ(notice.type, NotificationType::Error);
    EXPECT_TRUE(notice.persistent);
    EXPECT_TRUE(controller.changes_not_saved());

    controller.set_changes_not_saved(false);
    EXPECT_TRUE(controller.notifications().isEmpty());
    EXPECT_FALSE(controller.changes_not_saved());
    EXPECT_EQ(changed.count(), 2);
}

struct DatabaseCase {
    char const* writer;
    char const* version;
    bool warned;
};

class DatabaseWriters : public AppControllerTest, public testing::WithParamInterface<DatabaseCase> {};

// A database last written by a newer version of this application may hold what this one cannot
// read: the user is told which version brings it back.
TEST_P(DatabaseWriters, ANewerVersionOfThisApplicationIsReported)
{
    QTemporaryDir const folder;
    // The unnamed database is destroyed at the end of this statement, so its writer is on record
    // before the same folder is opened again as Kivo 2026.9.3.
    osr::foundation::data::Database(
        "kivo_db", {GetParam().writer, GetParam().version}, std::filesystem::path(folder.path().toStdString()));
    auto const database = std::make_shared<osr::foundation::data::Database>(
        "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "2026.9.3"},
        std::filesystem::path(folder.path().toStdString()));

    AppController const controller(database);

    ASSERT_EQ(controller.notifications().size(), GetParam().warned ? 1 : 0);
    if (!GetParam().warned)
        return;
    auto const notifications = controller.notifications();
    auto const& warning = notifications.front();
    EXPECT_EQ(warning.type, NotificationType::Warning);
    EXPECT_TRUE(warning.id.isEmpty());
    EXPECT_EQ(warning.message, QStringLiteral("A database from a future application version has been detected."));
    EXPECT_TRUE(warning.extended_message.contains(QString::fromLatin1(GetParam().version)));
}

// Versions compare part by part as numbers: 2026.10 is newer than 2026.9.3 because 10 exceeds 9,
// where a comparison as text would say the opposite. An equal or older version gives no warning,
// nor does a version that cannot be parsed, nor another application's version however high, as
// with Other 2099.1.
INSTANTIATE_TEST_SUITE_P(Table, DatabaseWriters,
                         testing::Values(DatabaseCase{"Kivo", "2027.1.0", true},
                                         DatabaseCase{"Kivo", "2026.10", true},
                                         DatabaseCase{"Kivo", "2026.9.3", false},
                                         DatabaseCase{"Kivo", "2025.12.1", false},
                                         DatabaseCase{"Other", "2099.1", false},
                                         DatabaseCase{"Kivo", "not a version", false}));

// The open read the writers: a later read that fails (here on a handle closed meanwhile) is only
// logged, and the database's own checks are left to tell the user.
TEST_F(AppControllerTest, WritersThatCannotBeReadAreLoggedAndWarnOfNothing)
{
    QTemporaryDir const folder;
    std::filesystem::path const path(folder.path().toStdString());
    using osr::foundation::data::Database;
    // Written by a newer Kivo, which would bring a warning if it could be read; the empty list
    // below therefore comes from the failed read.
    Database("kivo_db", {"Kivo", "2027.1.0"}, path);
    auto const database = std::make_shared<Database>("kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "2026.9.3"}, path);
    // Closed before the controller is built, because the writers are read in its constructor.
    database->close();
    kivo::test::LogCapture const log;

    AppController const controller(database);

    EXPECT_TRUE(controller.notifications().isEmpty());
    EXPECT_TRUE(log.contains("The applications that wrote the database could not be read: The database is closed"));
}

// The rules' warning stays dismissed until a newer rules version ships.
TEST_F(AppControllerTest, DismissingTheDeviceAccessWarningAcknowledgesTheShippedRules)
{
    auto const rules = std::make_shared<utility::UdevRules>();
    using Status = utility::UdevRules::Status;
    // The warning depends on the rules installed on the machine that runs the test, so the test is
    // skipped where there is nothing to warn about.
    if (rules->status() != Status::Missing && rules->status() != Status::Outdated)
        GTEST_SKIP() << "the device-access rules of this machine are up to date";
    auto const settings = std::make_shared<data::settings::ApplicationSettings>();
    {
        AppController controller({}, {}, settings, rules);
        ASSERT_EQ(controller.notifications().size(), 1);
        EXPECT_EQ(controller.notifications().front().id, QStringLiteral("device-access-rules"));
        EXPECT_EQ(controller.notifications().front().extended_message,
                  QStringLiteral("Open the app settings and install them under Device Access."));
        // Dismissing the warning stores the shipped rules version as acknowledged, which is what
        // keeps the next controller quiet.
        controller.close_notification(0);
        EXPECT_EQ(settings->udev_rules_acknowledged_version(), rules->shipped_version());
    }
    // A fresh settings object, built after the first controller is gone, so the acknowledgement
    // must have reached the settings store and not just the first object.
    AppController const next_start({}, {}, std::make_shared<data::settings::ApplicationSettings>(), rules);
    EXPECT_TRUE(next_start.notifications().isEmpty());
}

TEST_F(AppControllerTest, ARulesChangeThatNeedsNoWarningRemovesItSilently)
{
    auto const rules = std::make_shared<utility::UdevRules>();
    if (rules->status() != utility::UdevRules::Status::Missing && rules->status() != utility::UdevRules::Status::Outdated)
        GTEST_SKIP() << "the device-access rules of this machine are up to date";
    auto const settings = std::make_shared<data::settings::ApplicationSettings>();
    AppController controller({}, {}, settings, rules);
    QSignalSpy const closed(&controller, &AppController::notification_closed_by_id);
    ASSERT_EQ(controller.notifications().size(), 1);

    // Acknowledged from elsewhere rather than by closing the warning; the signal is emitted by
    // hand because the rules on the machine do not change during the test.
    settings->set_udev_rules_acknowledged_version(rules->shipped_version());
    Q_EMIT rules->status_changed();

    EXPECT_TRUE(controller.notifications().isEmpty());
    EXPECT_EQ(closed.count(), 0);
}

// The last reader whose reference number changed decides the customer variant.
TEST_F(AppControllerTest, AReaderOfTheCustomerSwitchesTheVariant)
{
    using osr::devices::simulation::Model;
    using Variant = data::settings::ApplicationSettings::CustomApplication;
    kivo::test::SimulatedReaders readers;
    auto const settings = std::make_shared<data::settings::ApplicationSettings>();
    auto const first = readers.bench->add(Model::Pelquin);
    auto const second = readers.bench->add(Model::Miravex);
    // Both readers are already on the bench when the controller is built, so it has to follow
    // readers it did not see arrive.
    AppController const controller({}, readers.manager, settings);

    first->set_reference_number(QStringLiteral("TBX 415"));
    EXPECT_EQ(settings->custom_application(), Variant::Tamberix);
    // The first reader still carries TBX 415, yet the variant falls back to None, because the
    // change that came last wins.
    second->set_reference_number(QStringLiteral("R4100"));
    EXPECT_EQ(settings->custom_application(), Variant::None);
}

TEST_F(AppControllerTest, QmlReadsTheNotificationsAndTheMigrationState)
{
    auto const controller = std::make_shared<AppController>();
    // Makes this controller the AppController object that QML sees, so it has to come before the
    // component is created.
    controller->register_qml_instance();
    controller->add_warning(QStringLiteral("w"), QStringLiteral("Careful"), QStringLiteral("Details"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Ostrel.App\nQtObject {\n"
                      "  property bool migrating: AppController.databaseMigrating\n"
                      "  property var first: AppController.notifications.length > 0 ? AppController.notifications[0] : null\n"
                      "  property string message: first ? first.message : \"\"\n"
                      "  property bool warning: first !== null && first.type === AppNotification.Warning\n"
                      "  property bool protocols: AppController.hasFeature(AppController.Protocols)\n"
                      "  function close() { AppController.close_notification(0) }\n"
                      "}",
                      QUrl());
    std::unique_ptr<QObject> const object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();

    // Begun after the object exists, so a true migrating property shows that the binding follows
    // the change signal.
    controller->begin_database_migration();

    EXPECT_TRUE(object->property("migrating").toBool());
    EXPECT_EQ(object->property("message").toString(), QStringLiteral("Careful"));
    EXPECT_TRUE(object->property("warning").toBool());
    EXPECT_TRUE(object->property("protocols").toBool());
    // Calls the QML function by name; it runs at once in this thread, so its effect can be checked
    // on the next line.
    QMetaObject::invokeMethod(object.get(), "close");
    EXPECT_TRUE(controller->notifications().isEmpty());
}

} // namespace

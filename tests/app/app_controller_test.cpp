/*
 * Checks that overlapping database migrations show as one, and that a QML binding follows that
 * state. The first test drives the controller directly, the second through a small component;
 * there the controller is published before the component exists, because the component's binding
 * looks it up while being created.
 */
#include "app_controller.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)

namespace {

// Overlapping migrations: migrating from the first begin to the last end, announced once each way.
TEST(AppControllerTest, CountsOverlappingDatabaseMigrations)
{
    AppController controller;
    QSignalSpy const changed(&controller, &AppController::database_migrating_changed);

    // An unmatched end must change nothing: a count of -1 would let the next begin reach only 0.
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
    // One change for 0 to 1 and one for 1 to 0; the steps between 1 and 2 and the unmatched ends
    // add none.
    EXPECT_EQ(changed.count(), 2);
}

TEST(AppControllerTest, QmlSeesThePublishedControllersMigrationState)
{
    auto const controller = std::make_shared<AppController>();
    controller->register_qml_instance();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Ostrel.App\nQtObject { property bool migrating: AppController.databaseMigrating }",
                      QUrl());
    std::unique_ptr<QObject> const object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();

    controller->begin_database_migration();

    EXPECT_TRUE(object->property("migrating").toBool());
}

} // namespace

/*
 * Registers a C++ object as a QML singleton, creates a small QML object that reads it along with
 * some enumerators and a proxy type, and compares what arrives with the C++ side.
 */
#include "utility/udev_rules.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What the module "Ostrel.App" shows QML of the application's C++ types.
TEST(AppQmlTypes, SingletonAndTypesReachQml)
{
    auto const rules = std::make_shared<utility::UdevRules>();
    // Has to come before the QML below is created, which resolves the singleton by its name.
    rules->register_qml_instance();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            property var rules: UdevRules
            property int shipped: UdevRules.shippedVersion
            property int dark: ApplicationSettings.Dark
            property int tamberix: ApplicationSettings.Tamberix
            property var proxy: RangeProxyModel { firstColumn: 1 }
            property int variable: FormulaModel.VariableType
        })",
                      QUrl());
    std::unique_ptr<QObject> const object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    // Compares addresses: QML has to get this very instance, not another one of the same type.
    EXPECT_EQ(object->property("rules").value<QObject*>(), rules.get());
    EXPECT_EQ(object->property("shipped").toInt(), 1);
    EXPECT_EQ(object->property("dark").toInt(), 1);
    EXPECT_EQ(object->property("tamberix").toInt(), 1);
    EXPECT_EQ(object->property("variable").toInt(), Qt::UserRole + 2);
    EXPECT_EQ(object->property("proxy").value<QObject*>()->property("firstColumn").toInt(), 1);
    // Creating the QML object also made the engine known to the class.
    EXPECT_EQ(utility::UdevRules::js_engine(), &engine);
}

} // namespace

/*
 * Loads a small QML object and reads its properties back from C++, to show that the registered
 * types, enums and reader members can be used from QML. Two simulated readers are handed to the
 * engine as context properties. The bindings are evaluated when the object is created and again
 * when a reader announces a change.
 */
#include "devices/device.h"
#include "devices/devices.h"
#include "devices/simulation/miravex_reader.h"
#include "devices/simulation/pelquin_reader.h"
#include "foundation/device/device_model.h"
#include "foundation/device/firmware_updater.h"
#include "foundation/device/register_qml_types.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

// What the device cards read from QML: the enums of "Ostrel.Foundation" and "Ostrel.Devices" and
// a reader's QML-facing members.
TEST(DeviceQmlTypes, QmlSeesTheEnumsAndTheReadersMembers)
{
    // Registration has to come before the component is loaded, as its imports and type names are
    // resolved then.
    osr::devices::init();
    osr::devices::register_qml_types();
    osr::foundation::device::register_qml_types();
    auto const miravex = std::make_shared<osr::devices::simulation::MiravexReader>(1);
    auto const pelquin = std::make_shared<osr::devices::simulation::PelquinReader>(1);

    QQmlEngine engine;
    // The context does not take ownership. The shared pointers hold the readers and, being
    // declared before the engine, outlive it.
    engine.rootContext()->setContextProperty(QStringLiteral("miravex"), miravex.get());
    engine.rootContext()->setContextProperty(QStringLiteral("pelquin"), pelquin.get());
    QQmlComponent component(&engine);
    // `as` gives null for an object of another type, so the `inserted` binding works only if the
    // Pelquin is known to QML as a SimulatedReader.
    component.setData(R"(
        import QtQml
        import Ostrel.Foundation 1.0 as F
        import Ostrel.Devices 1.0
        QtObject {
            property int empty: F.DeviceModel.Empty
            property int occupied: F.DeviceModel.Occupied
            property int checkDone: F.FirmwareUpdater.CheckDone
            property int error: F.FirmwareUpdater.Error
            property bool diagnosticsReady: miravex.availableFeatures.includes(Device.DF_Diagnostics)
            property bool pelquinFluorescence: pelquin.availableFeatures.includes(Device.DF_FluorescenceMeasurement)
            property int wavelengthCount: pelquin.descriptor(Device.DF_AbsorbanceMeasurement).length
            property bool open: miravex.isOpen
            property int errorCode: miravex.errorCode
            property string name: miravex.name
            property bool simulated: pelquin instanceof SimulatedReader
            property bool inserted: (pelquin as SimulatedReader).inserted
        })",
                      QUrl());
    // create() returns null when the QML does not load; the component's error string then tells
    // why.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("empty").toInt(), 0);
    // Empty is fixed at 0, while Occupied need only differ from it.
    EXPECT_NE(object->property("occupied").toInt(), 0);
    EXPECT_EQ(object->property("checkDone").toInt(), osr::foundation::device::FirmwareUpdater::CheckDone);
    EXPECT_EQ(object->property("error").toInt(), osr::foundation::device::FirmwareUpdater::Error);
    EXPECT_TRUE(object->property("diagnosticsReady").toBool());
    EXPECT_FALSE(object->property("pelquinFluorescence").toBool());
    EXPECT_EQ(object->property("wavelengthCount").toInt(), 11);
    EXPECT_TRUE(object->property("open").toBool());
    EXPECT_EQ(object->property("errorCode").toInt(), 0);
    EXPECT_EQ(object->property("name").toString(), QStringLiteral("Miravex"));
    EXPECT_TRUE(object->property("simulated").toBool());
    EXPECT_FALSE(object->property("inserted").toBool());
    // Nothing is written to the QML object: its binding is evaluated again when the reader signals
    // the change.
    pelquin->insert();
    EXPECT_TRUE(object->property("inserted").toBool()) << "the window follows the slot";
}

// QML makes Zorvane protocols and edits their readout settings; the standards table is a type QML
// knows but does not make.
#include "data/protocol/zorvane/zorvane_protocol.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

using data::protocol::zorvane::ZorvaneProtocol;

// Returns null when the source cannot be compiled or instantiated; the component is the caller's
// so that its error text can be read afterwards.
std::unique_ptr<QObject> create(QByteArray const& source, QQmlComponent& component)
{
    component.setData(source, QUrl());
    return std::unique_ptr<QObject>(component.create());
}

} // namespace

TEST(ZorvaneQmlTypes, ZorvaneProtocolIsMadeAndEditedInQml)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // Declared after the engine and the component, the object is destroyed before them.
    auto const object = create(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            property var protocol: ZorvaneProtocol { automaticMeasurement: true }
            property bool zorvane: protocol instanceof ZorvaneProtocol
            property bool plate: protocol instanceof PlateProtocol
            property string text: protocol.wavelength
            Component.onCompleted: { protocol.wavelengths = [405]; protocol.reference_wavelength = 620 }
        })",
                               component);
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* protocol = qobject_cast<ZorvaneProtocol*>(object->property("protocol").value<QObject*>());
    ASSERT_NE(protocol, nullptr);
    EXPECT_TRUE(object->property("zorvane").toBool());
    // In QML instanceof follows inheritance, so a ZorvaneProtocol is also a PlateProtocol.
    EXPECT_TRUE(object->property("plate").toBool());
    EXPECT_TRUE(protocol->automatic_measurement());
    EXPECT_EQ(protocol->wavelengths(), std::vector<int>{405});
    // The text binding is first evaluated before onCompleted sets the wavelengths, so 405-620 also
    // shows that the change was notified to QML.
    EXPECT_EQ(object->property("text").toString(), QStringLiteral("405-620"));
}

TEST(ZorvaneQmlTypes, StandardsModelIsNotMadeInQml)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    auto const object = create("import QtQml\nimport Ostrel.App\nStandardsModel {}", component);
    // A null object alone could come from a failed import or an unknown type name; the error text
    // tells that the type is known but refuses creation.
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(component.errorString().contains(QStringLiteral("cannot be created"))) << component.errorString().toStdString();
}

// QML makes Miravex protocols, edits their readout settings and reaches the plate set-up models.
#include "data/protocol/miravex/miravex_protocol.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PlateQmlTypes, MiravexProtocolAndItsModelsReachQml)
{
    QQmlEngine engine;
    // Ostrel.App is imported from the module files compiled into the program's resources, so the
    // engine has to search this path.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // An enum name QML cannot resolve would leave its int property at 0, so Data.TopNeighbor and
    // WellDataComponentModel.Control are checked against their non-zero values, 1 and 2.
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            property var protocol: MiravexProtocol { integrationTime: 100; orientation: MiravexProtocol.Bottom }
            property bool plate: protocol instanceof PlateProtocol
            property int wells: protocol.plateLayoutWellCount
            property int layoutRows: protocol.plateLayoutModel.rowCount()
            property bool components: protocol.knownComponentsModel !== null
            property int top: Data.TopNeighbor
            property int control: WellDataComponentModel.Control
            Component.onCompleted: protocol.set_filter_set(426, 498, 507, 584)
        })",
                      QUrl());
    // create() evaluates the bindings and runs Component.onCompleted before it returns, so the
    // filter set is already there for the checks below. The caller owns the object; declared after
    // the engine, it is destroyed first.
    std::unique_ptr<QObject> const object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* protocol = qobject_cast<data::protocol::miravex::MiravexProtocol*>(object->property("protocol").value<QObject*>());
    ASSERT_NE(protocol, nullptr);
    EXPECT_EQ(protocol->integration_time_milliseconds(), 100);
    EXPECT_EQ(protocol->orientation(), data::protocol::miravex::MiravexProtocol::Orientation::Bottom);
    EXPECT_EQ(protocol->filter_sets().size(), 1);
    EXPECT_TRUE(object->property("plate").toBool());
    EXPECT_EQ(object->property("wells").toInt(), 96);
    // The layout model is flat: 96 rows, one for each well, not the 8 rows of the plate.
    EXPECT_EQ(object->property("layoutRows").toInt(), 96);
    EXPECT_TRUE(object->property("components").toBool());
    EXPECT_EQ(object->property("top").toInt(), 1);
    EXPECT_EQ(object->property("control").toInt(), 2);
}

} // namespace

// QML names the protocol enumerations through "Protocol" and sees every protocol type as a
// BaseProtocol with restriction policies.
#include "data/protocol/restriction_policy.h"
#include "data/protocol/miravex/miravex_protocol.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

using data::protocol::Analysis;
using data::protocol::MeasurementMethod;

// Bindings in an inline QML document do the name lookups and type tests inside the engine, and the
// C++ side then reads the results back as properties of the created root object. A second document
// checks a type that QML may name but not instantiate.
TEST(ProtocolQmlNames, EnumerationsBaseAndRestrictionPolicyReachQml)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // Enumerators are reached both directly, as in Protocol.Kinetic, and through their
    // enumeration, as in Protocol.TimeUnit.Hours, so both spellings must resolve.
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            property var protocol: MiravexProtocol { measurementMethod: Protocol.Kinetic }
            property bool base: protocol instanceof BaseProtocol
            property bool kinetic: protocol.measurementMethod === Protocol.Kinetic
            property int regression: Protocol.Analysis.Regression
            property int fourPl: Protocol.FourPLRegression
            property int hours: Protocol.TimeUnit.Hours
            property var policy: protocol.restriction_policy(Protocol.ProtocolName)
            property bool isPolicy: policy instanceof RestrictionPolicy
        })",
                      QUrl());
    // create() returns null when the text fails to compile, and otherwise the caller owns the
    // root. Declared after the engine and component, it is destroyed before them.
    std::unique_ptr<QObject> const object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* protocol =
        qobject_cast<data::protocol::miravex::MiravexProtocol*>(object->property("protocol").value<QObject*>());
    ASSERT_NE(protocol, nullptr);
    EXPECT_EQ(protocol->measurement_method(), MeasurementMethod::Kinetic);
    EXPECT_TRUE(object->property("base").toBool());
    EXPECT_TRUE(object->property("kinetic").toBool());
    EXPECT_EQ(object->property("regression").toInt(), static_cast<int>(Analysis::Regression));
    // An int property whose binding yields undefined stays 0, so expecting 2 also catches a name
    // that does not resolve.
    EXPECT_EQ(object->property("fourPl").toInt(), 2);
    EXPECT_EQ(object->property("hours").toInt(), 2);
    EXPECT_TRUE(object->property("isPolicy").toBool());
    EXPECT_NE(qobject_cast<data::protocol::RestrictionPolicy*>(object->property("policy").value<QObject*>()), nullptr);

    QQmlComponent creation(&engine);
    creation.setData("import QtQml\nimport Ostrel.App\nQtObject { property var p: BaseProtocol {} }", QUrl());
    // Loading the text already reports the error, without create(). The first component used the
    // same imports successfully, which leaves the BaseProtocol element as the cause.
    EXPECT_TRUE(creation.isError()); // uncreatable
}

} // namespace

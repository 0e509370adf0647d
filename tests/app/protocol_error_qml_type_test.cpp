/*
 * Hands QML a ProtocolError attached to a newly made PelquinProtocol and reads its answers back
 * through bindings, then checks that markup creating a ProtocolError is refused.
 */
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/errors/protocol_error.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

// QML names the error types and asks an error object for its findings, but makes none itself.
TEST(ProtocolErrorQmlType, FindingsAreAskedForByType)
{
    auto const protocol = std::make_shared<data::protocol::pelquin::PelquinProtocol>();
    // Declared before the engine and the QML object, which only point to it, so it outlives both.
    data::protocol::errors::ProtocolError error;
    error.set_protocol(protocol);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            property ProtocolError error
            property bool missing: error ? error.has_error(ProtocolError.NoWavelength) : false
            property string text: error ? error.error_text(ProtocolError.NoWavelength) : ""
            property bool general: error ? error.has_error(ProtocolError.General) : true
        })",
                      QUrl());
    // Initial properties are set before the bindings are first evaluated. With a null error they
    // would fall back to false, an empty text and true, the opposite of what is expected below.
    std::unique_ptr<QObject> const object(component.createWithInitialProperties({{"error", QVariant::fromValue(&error)}}));
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_TRUE(object->property("missing").toBool());
    EXPECT_EQ(object->property("text").toString(), "protocol-error-no-wavelength");
    EXPECT_FALSE(object->property("general").toBool());

    // The first component already loaded the same import, so an error here comes from the type.
    QQmlComponent creating(&engine);
    creating.setData("import Ostrel.App\nProtocolError {}", QUrl());
    EXPECT_TRUE(creating.isError());
}

} // namespace

/*
 * Builds a small inline QML object and reads its properties back in C++, so a type or enum value
 * that QML can't reach through Ostrel.App fails here.
 */
#include "data/protocol/undecided/undecided_protocol.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

// QML makes undecided protocols and reads the document list's sorting options.
TEST(DocumentQmlTypes, UndecidedProtocolAndDocumentListReachQml)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            property var protocol: UndecidedProtocol { name: "Draft" }
            property bool fresh: protocol.isNew
            property int byName: DocumentSortFilterModel.SortByName
        })",
                      QUrl());
    // If the import or a type can't be resolved, create() returns null and the assertion prints
    // the component's errors. Declared after the engine, the object is also destroyed before it.
    std::unique_ptr<QObject> const object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* protocol = qobject_cast<data::protocol::undecided::UndecidedProtocol*>(
        object->property("protocol").value<QObject*>());
    ASSERT_NE(protocol, nullptr);
    EXPECT_EQ(protocol->name(), "Draft");
    EXPECT_TRUE(object->property("fresh").toBool());
    EXPECT_EQ(object->property("byName").toInt(), 1);
}

} // namespace

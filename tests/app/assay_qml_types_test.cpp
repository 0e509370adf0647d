/*
 * Checks that QML can use the assay types by name: the base type, its workflow states and the
 * summary kinds. An assay made in C++ is handed to a component whose bindings turn each question
 * into a plain property, which the test reads back.
 */
#include "test_assay.h"

#include "data/assay/meta_data_model.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The result pages know an assay by its base type, follow its workflow state and read its summary
// rows' kinds by name.
TEST(AssayQmlTypes, AnAssayIsABaseAssayWithItsStatesAndSummaryKinds)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            property QtObject assay
            property bool isAssay: assay instanceof BaseAssay
            property bool running: assay.workflowState === BaseAssay.Running
            property bool summary: assay.metaData instanceof MetaDataModel
            property int check: MetaDataModel.Check
        })",
                      QUrl());
    kivo::test::assay::TestPlateAssay assay{kivo::test::assay::TestAssayData{}};
    // The assay is passed as an initial property, so it is set before the bindings that read its
    // members are evaluated.
    std::unique_ptr<QObject> const object(
        component.createWithInitialProperties({{"assay", QVariant::fromValue<QObject*>(&assay)}}));
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_TRUE(object->property("isAssay").toBool());
    EXPECT_TRUE(object->property("summary").toBool());
    EXPECT_EQ(object->property("check").toInt(), data::assay::MetaDataModel::Check);
    EXPECT_FALSE(object->property("running").toBool());
    // The component is not created again, so `running` turns true only if the state change
    // notifies the binding.
    assay.set_workflow_state(data::assay::BaseAssay::WorkflowState::Running);
    EXPECT_TRUE(object->property("running").toBool());
}

} // namespace

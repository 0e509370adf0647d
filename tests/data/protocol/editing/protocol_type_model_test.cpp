/*
 * Checks a model of protocol types and the two proxy models that feed on it. The base model takes
 * its list of type numbers from the settings or from a callable and gives each supported number a
 * measurement and a container text. One proxy reduces the rows to one per measurement type, the
 * other keeps the rows of a chosen method. Both need setSourceModel before they have anything to
 * show.
 */
#include "data/protocol/editing/protocol_type_container_model.h"
#include "data/protocol/editing/protocol_type_method_model.h"
#include "data/protocol/editing/protocol_type_model.h"

#include "data/settings/application_settings.h"

#include "../../settings/settings_fixture.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

using data::protocol::editing::ProtocolTypeContainerModel;
using data::protocol::editing::ProtocolTypeMethodModel;
using data::protocol::editing::ProtocolTypeModel;

// Without a translation the texts are their ids.
QString const absorbance = QStringLiteral("protocol-type-absorbance");
QString const fluorescence = QStringLiteral("protocol-type-fluorescence");
QString const cuvette = QStringLiteral("container-type-cuvette");
QString const plate = QStringLiteral("container-type-plate-96");

QList<int> column(QAbstractItemModel const& model, int role)
{
    QList<int> values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), role).toInt());
    return values;
}

QStringList texts(QAbstractItemModel const& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), role).toString());
    return values;
}

// GoogleTest wants one fixture class per suite name, so the tests on real settings get a name
// apart from the plain ProtocolTypeModel tests.
class ProtocolTypeModelWithSettings : public SettingsTest {};

TEST_F(ProtocolTypeModelWithSettings, FollowsTheSettingsInTheirOrder)
{
    data::settings::ApplicationSettings settings;
    ProtocolTypeModel types(&settings);
    ProtocolTypeMethodModel methods;
    methods.setSourceModel(&types);
    QSignalSpy const reset(&types, &QAbstractItemModel::modelReset);

    // The models exist before the types are added, so the rows can only come from following the
    // settings, with one reset for each addition.
    settings.add_protocol_type(4);
    settings.add_protocol_type(0);

    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(column(types, ProtocolTypeModel::ProtocolTypeRole), (QList<int>{4, 0}));
    EXPECT_EQ(texts(types, ProtocolTypeModel::ContainerTypeRole), (QStringList{plate, cuvette}));
    // The methods keep the order of the source: type 4 was added first, so fluorescence precedes
    // absorbance.
    EXPECT_EQ(texts(methods, ProtocolTypeModel::MeasurementTypeRole), (QStringList{fluorescence, absorbance}));
}

TEST(ProtocolTypeModel, TwoAbsorbanceTypesGiveOneMethodAndTwoContainers)
{
    ProtocolTypeModel types([] { return QList<int>{0, 1}; });
    ProtocolTypeMethodModel methods;
    methods.setSourceModel(&types);
    ProtocolTypeContainerModel containers;
    containers.setSourceModel(&types);

    containers.set_method(absorbance);

    EXPECT_EQ(texts(methods, ProtocolTypeModel::MeasurementTypeRole), QStringList{absorbance});
    // Types 0 and 1 share a method, and the first of them stands for it.
    EXPECT_EQ(column(methods, ProtocolTypeModel::ProtocolTypeRole), QList<int>{0});
    EXPECT_EQ(containers.count(), 2);
    EXPECT_EQ(texts(containers, ProtocolTypeModel::ContainerTypeRole), (QStringList{cuvette, plate}));
}

TEST(ProtocolTypeModel, TypesWithoutAProtocolClassGiveNoRow)
{
    ProtocolTypeModel types([] { return QList<int>{5, 2, 3, 4, 42}; });

    EXPECT_EQ(column(types, ProtocolTypeModel::ProtocolTypeRole), QList<int>{4});
    // The roles are 0 to 2, so role 3 is the first unknown one; likewise row 1 is the first past
    // the single row.
    EXPECT_FALSE(types.data(types.index(0), 3).isValid());
    EXPECT_FALSE(types.data(types.index(1), 0).isValid());
    EXPECT_EQ(types.roleNames(), (QHash<int, QByteArray>{{0, "protocolType"},
                                                         {1, "measurementType"},
                                                         {2, "containerType"}}));
}

TEST(ProtocolTypeModel, WithoutSettingsItStaysEmpty)
{
    // The cast settles which constructor is meant, as the model can also be built from a callable.
    ProtocolTypeModel types(static_cast<data::settings::ApplicationSettings*>(nullptr));
    QSignalSpy const reset(&types, &QAbstractItemModel::modelReset);

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);

    // The reset may arrive after sendEvent has returned, so the test waits up to five seconds for
    // it.
    ASSERT_TRUE(kivo::test::wait_for([&] { return reset.count() == 1; }, 5000));
    EXPECT_EQ(types.rowCount(), 0);
}

TEST(ProtocolTypeContainerModel, CountsTheContainersOfTheMethodAndTellsEachChangeOnce)
{
    ProtocolTypeModel types([] { return QList<int>{0, 1, 4}; });
    ProtocolTypeContainerModel containers;
    containers.setSourceModel(&types);
    QSignalSpy const count(&containers, &ProtocolTypeContainerModel::count_changed);

    EXPECT_EQ(containers.count(), 0);
    containers.set_method(fluorescence);
    // Choosing the same method again must not signal: the count of containers went from 0 to 1
    // once.
    containers.set_method(fluorescence);
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(containers.count(), 1);

    containers.set_method(absorbance);
    EXPECT_EQ(count.count(), 2);
    EXPECT_EQ(containers.count(), 2);
    // Clearing the method by its property name leaves no containers, the same as before a method
    // was chosen.
    containers.setProperty("method", QString());
    EXPECT_EQ(containers.count(), 0);
}

} // namespace

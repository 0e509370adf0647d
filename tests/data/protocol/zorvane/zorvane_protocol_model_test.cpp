// The list of Zorvane protocols: its rows are new Zorvane protocols shown through the protocol roles.
#include "data/protocol/zorvane/zorvane_protocol_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>

namespace {

using data::protocol::zorvane::ZorvaneProtocol;
using data::protocol::zorvane::ZorvaneProtocolModel;

QVariant at(ZorvaneProtocolModel const& model, int row, int role)
{
    return model.data(model.index(row), role);
}

} // namespace

TEST(ZorvaneProtocolModel, RowsShowTheirProtocols)
{
    ZorvaneProtocolModel model;
    EXPECT_FALSE(model.insertRows(1, 1));
    EXPECT_FALSE(model.insertRows(-1, 1));
    ASSERT_TRUE(model.insertRows(0, 2));
    ASSERT_EQ(model.rowCount(), 2);

    auto const& protocol = model.rows().at(1);
    EXPECT_EQ(at(model, 1, ZorvaneProtocolModel::IdRole).toUuid(), protocol->q_id());
    EXPECT_EQ(at(model, 1, ZorvaneProtocolModel::ProtocolRole).value<ZorvaneProtocol*>(), protocol.get());
    EXPECT_EQ(at(model, 1, ZorvaneProtocolModel::NameRole).toString(), QStringLiteral("untitled-protocol-name"));
    EXPECT_FALSE(at(model, 1, ZorvaneProtocolModel::ErrorRole).toBool());
    EXPECT_EQ(at(model, 1, ZorvaneProtocolModel::TypeRole).value<osr::foundation::data::common::v1::CommonBase::Type>(),
              osr::foundation::data::common::v1::CommonBase::Type::Zorvane);
    EXPECT_EQ(protocol->workflow_steps().size(), 1);

    EXPECT_FALSE(model.removeRows(2, 1));
    EXPECT_TRUE(model.removeRows(0, 1));
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(ZorvaneProtocolModel, ARowStoresAndRefreshesThroughItsProtocol)
{
    ZorvaneProtocolModel model;
    ASSERT_TRUE(model.insertRows(0, 2));
    auto const protocol = model.rows().at(1);
    QSignalSpy stored(&model, &ZorvaneProtocolModel::storable_data_changed);
    QSignalSpy changed(&model, &ZorvaneProtocolModel::dataChanged);

    protocol->set_wavelengths({405});
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(stored.at(0).at(0).toInt(), 1);

    // The row is found by id, also after an earlier row went.
    ASSERT_TRUE(model.removeRows(0, 1));
    changed.clear();
    protocol->set_name("Bradford");
    auto const name_refreshed = std::ranges::any_of(changed, [](QList<QVariant> const& arguments) {
        return arguments.at(0).value<QModelIndex>().row() == 0 &&
               arguments.at(2).value<QList<int>>() == QList<int>{ZorvaneProtocolModel::NameRole};
    });
    EXPECT_TRUE(name_refreshed);
}

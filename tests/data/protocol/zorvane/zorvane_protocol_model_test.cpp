// The list of Zorvane protocols: its rows are new Zorvane protocols shown through the protocol roles.
#include "data/protocol/zorvane/zorvane_protocol_model.h"

#include "../support/protocol_rows.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>

namespace {

using data::protocol::zorvane::ZorvaneProtocol;
using data::protocol::zorvane::ZorvaneProtocolModel;

} // namespace

TEST(ZorvaneProtocolModel, RowsShowTheirProtocols)
{
    kivo::test::lists::expect_rows_show_their_protocols<ZorvaneProtocolModel, ZorvaneProtocol>(
        osr::foundation::data::common::v1::CommonBase::Type::Zorvane);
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
               arguments.at(2).value<QList<int>>().contains(ZorvaneProtocolModel::NameRole);
    });
    EXPECT_TRUE(name_refreshed);
}

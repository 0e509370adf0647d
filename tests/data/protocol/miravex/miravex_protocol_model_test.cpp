// The list of Miravex protocols: its rows are new Miravex protocols shown through the protocol roles.
#include "data/protocol/miravex/miravex_protocol_model.h"

#include <gtest/gtest.h>

namespace {

using data::protocol::miravex::MiravexProtocol;
using data::protocol::miravex::MiravexProtocolModel;

QVariant at(MiravexProtocolModel const& model, int row, int role)
{
    return model.data(model.index(row), role);
}

} // namespace

TEST(MiravexProtocolModel, RowsShowTheirProtocols)
{
    MiravexProtocolModel model;
    EXPECT_FALSE(model.insertRows(1, 1));
    EXPECT_FALSE(model.insertRows(-1, 1));
    ASSERT_TRUE(model.insertRows(0, 2));
    ASSERT_EQ(model.rowCount(), 2);

    auto const& protocol = model.rows().at(1);
    EXPECT_EQ(at(model, 1, MiravexProtocolModel::IdRole).toUuid(), protocol->q_id());
    EXPECT_EQ(at(model, 1, MiravexProtocolModel::ProtocolRole).value<MiravexProtocol*>(), protocol.get());
    EXPECT_EQ(at(model, 1, MiravexProtocolModel::NameRole).toString(), QStringLiteral("untitled-protocol-name"));
    EXPECT_FALSE(at(model, 1, MiravexProtocolModel::StarredRole).toBool());
    EXPECT_FALSE(at(model, 1, MiravexProtocolModel::ErrorRole).toBool());
    EXPECT_EQ(at(model, 1, MiravexProtocolModel::TypeRole).value<osr::foundation::data::common::v1::CommonBase::Type>(),
              osr::foundation::data::common::v1::CommonBase::Type::Miravex);
    EXPECT_FALSE(at(model, 2, MiravexProtocolModel::IdRole).isValid());
    EXPECT_EQ(model.roleNames().value(MiravexProtocolModel::LastModifiedRole), QByteArray("last_modified"));

    EXPECT_FALSE(model.removeRows(2, 1));
    EXPECT_TRUE(model.removeRows(0, 1));
    EXPECT_EQ(model.rowCount(), 1);
}

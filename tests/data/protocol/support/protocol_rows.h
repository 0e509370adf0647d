/*
 * Runs one fixed sequence on a default-made model: refused inserts, one accepted insert of two
 * rows, reads of the second row by role, then a refused and an accepted removal. The steps depend
 * on their order, since the row numbers count on what the earlier steps left in the list.
 */
#pragma once

// What every typed protocol list shows of its rows: new protocols of its type through the
// protocol roles; rows are inserted and removed only inside the list.

#include "foundation/data/common/v1/common_base.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace kivo::test::lists {

template<class Model, class Protocol>
void expect_rows_show_their_protocols(osr::foundation::data::common::v1::CommonBase::Type type)
{
    auto const at = [](Model const& model, int row, int role) { return model.data(model.index(row), role); };
    Model model;
    // In an empty list only position 0 can take a row, so 1 lies past the end and -1 before the
    // start.
    EXPECT_FALSE(model.insertRows(1, 1));
    EXPECT_FALSE(model.insertRows(-1, 1));
    ASSERT_TRUE(model.insertRows(0, 2));
    ASSERT_EQ(model.rowCount(), 2);

    auto const& protocol = model.rows().at(1);
    EXPECT_EQ(at(model, 1, Model::IdRole).toUuid(), protocol->q_id());
    EXPECT_EQ(at(model, 1, Model::ProtocolRole).template value<Protocol*>(), protocol.get());
    EXPECT_EQ(at(model, 1, Model::NameRole).toString(), QStringLiteral("untitled-protocol-name"));
    EXPECT_FALSE(at(model, 1, Model::StarredRole).toBool());
    EXPECT_FALSE(at(model, 1, Model::ErrorRole).toBool());
    EXPECT_EQ(at(model, 1, Model::TypeRole).template value<osr::foundation::data::common::v1::CommonBase::Type>(), type);
    // With two rows, row 2 is one past the last and must give an invalid variant.
    EXPECT_FALSE(at(model, 2, Model::IdRole).isValid());
    EXPECT_EQ(model.roleNames().value(Model::LastModifiedRole), QByteArray("last_modified"));
    EXPECT_EQ(protocol->workflow_steps().size(), 1);

    EXPECT_FALSE(model.removeRows(2, 1));
    EXPECT_TRUE(model.removeRows(0, 1));
    EXPECT_EQ(model.rowCount(), 1);
}

} // namespace kivo::test::lists

// The protocol list models share one design; the undecided list stands for all of them here.

#include "data/protocol/undecided/undecided_protocol_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using data::protocol::BaseProtocol;
using data::protocol::ProtocolListModel;
using data::protocol::undecided::UndecidedProtocol;
using Model = data::protocol::undecided::UndecidedProtocolModel;
using ListRole = ProtocolListModel::Role;

// Installs an error check for one test and takes it away again.
class ErrorCheck {
public:
    explicit ErrorCheck(ProtocolListModel::ErrorCheck check) { ProtocolListModel::set_error_check(check); }
    ~ErrorCheck() { ProtocolListModel::set_error_check(nullptr); }
    ErrorCheck(ErrorCheck const&) = delete;
    ErrorCheck& operator=(ErrorCheck const&) = delete;
};

TEST(ProtocolListModel, ANewProtocolShowsNoErrorUntilItIsStored)
{
    ErrorCheck const check([](BaseProtocol const&) { return true; });
    Model model;
    ASSERT_TRUE(model.insertRows(0, 2));
    auto const& protocol = model.rows().at(1);
    QSignalSpy const changed(&model, &QAbstractItemModel::dataChanged);

    EXPECT_EQ(model.data(model.index(1), ListRole::ErrorRole), QVariant(false));
    protocol->q_set_new(false);

    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.first().at(2).value<QList<int>>(), QList<int>{ListRole::ErrorRole});
    EXPECT_EQ(model.data(model.index(1), ListRole::ErrorRole), QVariant(true));
}

TEST(ProtocolListModel, WithoutAnErrorCheckAStoredProtocolShowsNoError)
{
    Model model;
    ASSERT_TRUE(model.insertRows(0, 1));
    model.rows().front()->q_set_new(false);

    EXPECT_EQ(model.data(model.index(0), ListRole::ErrorRole), QVariant(false));
}

// A sorted or filtered view asks for a row's roles again and again; the check reads the whole
// protocol, so it runs once per change of the protocol, and every change is judged anew.
int checks_run = 0;
bool named_broken(BaseProtocol const& protocol)
{
    ++checks_run;
    return protocol.name() == "broken";
}

TEST(ProtocolListModel, TheErrorCheckRunsOncePerChangeOfAProtocol)
{
    ErrorCheck const check(&named_broken);
    checks_run = 0;
    Model model;
    ASSERT_TRUE(model.insertRows(0, 2));
    for (auto const& protocol : model.rows())
        protocol->q_set_new(false);
    auto const error = [&model](int row) { return model.data(model.index(row), ListRole::ErrorRole).toBool(); };

    for (int ask = 0; ask < 50; ++ask)
        EXPECT_FALSE(error(0) || error(1));
    EXPECT_EQ(checks_run, 2);

    model.rows().at(0)->set_name("broken");
    EXPECT_TRUE(error(0));
    EXPECT_FALSE(error(1));
    EXPECT_EQ(checks_run, 3);

    // Content replaced in place, as an import that keeps the id does.
    UndecidedProtocol replacement(model.rows().at(1)->data());
    replacement.set_name("broken");
    model.add_item(std::move(replacement), 0);
    EXPECT_TRUE(error(1));
    EXPECT_EQ(checks_run, 4);
}

TEST(ProtocolListModel, InsertingAppendsProtocolsOfTheModelsType)
{
    Model model;
    ASSERT_TRUE(model.insertRows(0, 1));

    ASSERT_TRUE(model.insertRows(model.rowCount(), 1));

    ASSERT_EQ(model.rowCount(), 2);
    auto* appended = model.data(model.index(1), ListRole::ProtocolRole).value<UndecidedProtocol*>();
    EXPECT_EQ(appended, model.rows().at(1).get());
    EXPECT_TRUE(appended->q_is_new());
    EXPECT_EQ(model.roleNames().value(ListRole::TypeRole), "type");
}

TEST(ProtocolListModel, TheLastRowGoesBetweenTheRemovalNotifications)
{
    Model model;
    ASSERT_TRUE(model.insertRows(0, 1));
    QSignalSpy const removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy const removed(&model, &QAbstractItemModel::rowsRemoved);
    auto rows_when_removing = -1;
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model,
                     [&] { rows_when_removing = model.rowCount(); });

    EXPECT_FALSE(model.removeRows(1, 1));
    ASSERT_TRUE(model.removeRows(0, 1));

    EXPECT_EQ(rows_when_removing, 1);
    EXPECT_EQ(removing.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(ProtocolListModel, EverySetOfTheLoadingFlagIsTold)
{
    Model model;
    QSignalSpy const loading(&model, &Model::loading_data_changed);

    model.q_set_loading(false);
    model.q_set_loading(true);

    EXPECT_EQ(loading.count(), 2);
    EXPECT_TRUE(model.q_loading());
}

} // namespace

// A removed protocol that someone still holds speaks for no row, also not for a later row of the
// same id (an import that keeps it).
TEST(ProtocolListModel, ARemovedProtocolNoLongerSpeaksForARow)
{
    Model model;
    ASSERT_TRUE(model.insertRows(0, 1));
    auto const removed = model.rows().front();
    ASSERT_TRUE(model.removeRows(0, 1));
    model.add_item(UndecidedProtocol(removed->data()), 0);
    QSignalSpy const stored(&model, &ProtocolListModel::storable_data_changed);
    QSignalSpy const changed(&model, &QAbstractItemModel::dataChanged);

    removed->set_name("edited after its removal");

    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model.rows().front()->name(), "");
}

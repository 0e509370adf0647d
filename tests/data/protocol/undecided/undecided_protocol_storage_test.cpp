// Undecided protocols go through their list model and data manager into the database and come
// back: new rows are stored, edits are stored again, an older stored version is migrated on load
// and written back at once.

#include "data/protocol/undecided/undecided_protocol_model.h"
#include "data/protocol/undecided/undecided_protocol_serializer.h"
#include "data/protocol/undecided/v1/undecided_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"
#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_storage.h"

#include "foundation/data/database/database.h"

#include "log_capture.h"
#include "wait_for.h"

#include <boost/uuid/uuid_io.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace undecided = data::protocol::undecided;
using Model = undecided::UndecidedProtocolModel;
using Storage = osr::foundation::data::DataStorage<undecided::UndecidedProtocol>;
using Manager = osr::foundation::data::DataManager<Model, Storage>;
using Role = data::protocol::ProtocolListModel::Role;

// Gives each test a temporary directory of its own. The managers and the direct reads open
// separate Database objects on it, so what one of them sees from another has gone through the
// database.
class UndecidedProtocolStorage : public testing::Test {
protected:
    // Builds a new Database on every call, with the same name and folder, so calls reach the same
    // documents.
    [[nodiscard]] std::shared_ptr<osr::foundation::data::Database> open() const
    {
        return std::make_shared<osr::foundation::data::Database>(
            "docs", osr::foundation::data::DatabaseModifier{"Kivo", "test"},
            std::filesystem::path(dir_.path().toStdString()));
    }

    [[nodiscard]] std::unique_ptr<Manager> loaded_manager() const
    {
        auto manager = std::make_unique<Manager>(open(), "protocol", "undecided");
        // Loading goes on after the constructor returns, so rows must not be read before this wait
        // ends. A timeout fails the test but still returns the manager.
        EXPECT_TRUE(kivo::test::wait_for([&] { return !manager->loading(); }, 5000));
        return manager;
    }

    // The stored text of a protocol, read past every serializer.
    [[nodiscard]] nlohmann::json stored(boost::uuids::uuid const& id) const
    {
        auto const texts = open()->load({boost::uuids::to_string(id)}, "protocol", "undecided");
        // Null means that nothing is stored under the id yet, which lets callers poll until the
        // first write arrives.
        return texts.empty() ? nlohmann::json() : nlohmann::json::parse(texts.front());
    }

private:
    // Owns the folder and removes it when the fixture is destroyed, so the databases need no
    // cleanup.
    QTemporaryDir dir_;
};

TEST_F(UndecidedProtocolStorage, ANewRowIsStoredAndEditsAreStoredAgain)
{
    // Kept outside the block because it is needed after the first manager, and the protocol with
    // it, is gone.
    boost::uuids::uuid id;
    {
        auto manager = loaded_manager();
        auto& model = manager->list_model();
        ASSERT_TRUE(model.insertRows(0, 1));
        // A plain pointer to a protocol held by the model; it must not be used beyond the
        // manager's block.
        auto* protocol = model.data(model.index(0), Role::ProtocolRole).value<undecided::UndecidedProtocol*>();
        ASSERT_NE(protocol, nullptr);
        id = protocol->id();
        // Waits for the first write before editing. Otherwise one write could cover both the
        // insertion and the edits, and the second store would go untested.
        EXPECT_TRUE(kivo::test::wait_for([&] { return !stored(id).is_null(); }, 5000));

        protocol->set_name("Draft");
        protocol->set_starred(true);
        // The star is set after the name, so a text that shows it was written from a record that
        // already had both edits.
        EXPECT_TRUE(kivo::test::wait_for([&] { return stored(id).value("starred", false); }, 5000));
    }

    auto const reloaded = loaded_manager();
    auto const& rows = reloaded->list_model().rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front()->id(), id);
    EXPECT_EQ(rows.front()->name(), "Draft");
    EXPECT_TRUE(rows.front()->starred());
    // The new flag is not part of the stored text, so a loaded row starts out as not new.
    EXPECT_FALSE(rows.front()->q_is_new());
    EXPECT_EQ(stored(id).at("derived_version"), "3");
}

// The load logs its migrations as one line for the collection, with the steps counted, rather
// than a line for every step of every document.
TEST_F(UndecidedProtocolStorage, VersionOneProtocolsAreMigratedOnLoadWrittenBackAndLoggedOnce)
{
    constexpr int count = 3;
    // The records keep the ids they were constructed with, used below to find the documents again.
    // The row count of three also shows that those ids differ.
    std::vector<undecided::v1::UndecidedProtocolData> old(count);
    for (auto& protocol : old) {
        protocol.common.name = "Old";
        // Writes the version 1 text straight into the database, past the manager, which would
        // store the latest version.
        open()->store(nlohmann::json::parse(osr::foundation::data::write_record(protocol)), "protocol", "undecided");
    }
    // Starts after the old documents are stored and before the load, so the load's lines are
    // captured.
    kivo::test::LogCapture log;

    auto const manager = loaded_manager();

    ASSERT_EQ(manager->list_model().rows().size(), count);
    EXPECT_EQ(manager->list_model().rows().front()->name(), "Old");
    EXPECT_EQ(std::ranges::count_if(log.texts(), [](std::string const& text) { return text.starts_with("Migrating protocol"); }),
              0);
    // Three documents take two steps each, 1 to 2 and 2 to 3, which makes 6 steps: three from
    // version 1 and three from version 2. A new stored version or another count changes this text.
    EXPECT_EQ(log.count("Migrated 3 stored documents of collection protocol/undecided to their latest version in 6 steps "
                        "(protocol from version 1: 3, protocol from version 2: 3)"),
              1U);
    // The rows are ready before the migrated texts have to be in the database, so the write-back
    // is polled. at() finds a member even on the first try, because the version 1 text is already
    // there.
    for (auto const& protocol : old)
        EXPECT_TRUE(kivo::test::wait_for([&] { return stored(protocol.common.id).at("derived_version") == "3"; }, 5000));
}

TEST(UndecidedProtocolModel, RowsShowTheProtocolsRoles)
{
    // No manager or database is attached: the roles come from the model alone.
    Model model;
    ASSERT_TRUE(model.insertRows(0, 1));
    auto const row = model.index(0);
    auto const& protocol = *model.rows().front();

    EXPECT_EQ(model.roleNames().value(Role::NameRole), "name");
    EXPECT_EQ(model.data(row, Role::IdRole).toUuid(), protocol.q_id());
    // The protocol was given no name, and the role shows this text in its place.
    EXPECT_EQ(model.data(row, Role::NameRole).toString(), "untitled-protocol-name");
    EXPECT_EQ(model.data(row, Role::StarredRole).toBool(), false);
    EXPECT_EQ(model.data(row, Role::ErrorRole), QVariant(false));
    EXPECT_EQ(model.data(row, Role::TypeRole).value<osr::foundation::data::common::v1::CommonBase::Type>(),
              osr::foundation::data::common::v1::CommonBase::Type::Undecided);
    // Row 1 is just past the single row 0 and must give an invalid value instead of failing.
    EXPECT_FALSE(model.data(model.index(1), Role::NameRole).isValid());
}

TEST(UndecidedProtocolModel, ALanguageChangeRefreshesEveryName)
{
    Model model;
    ASSERT_TRUE(model.insertRows(0, 2));
    // Created after the insertion, so signals from adding the rows are not counted.
    QSignalSpy const changed(&model, &QAbstractItemModel::dataChanged);

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);

    // The refresh may come after sendEvent returns, hence the wait. One signal spans rows 0 to 1;
    // a signal per row would make the count 2.
    ASSERT_TRUE(kivo::test::wait_for([&] { return changed.count() == 1; }, 5000));
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.first().at(1).toModelIndex().row(), 1);
    EXPECT_TRUE(changed.first().at(2).value<QList<int>>().contains(Role::NameRole));
}

TEST(UndecidedProtocolModel, RowChangesAreRefusedOutsideTheList)
{
    Model model;
    ASSERT_TRUE(model.insertRows(0, 2));

    // With two rows, insertion is allowed at 0 to 2, where 2 appends, as the later call does. 3
    // would leave a gap.
    EXPECT_FALSE(model.insertRows(3, 1));
    EXPECT_FALSE(model.insertRows(-1, 1));
    // Removal needs the row plus the count to stay within the rows: 2 + 1 and 1 + 2 both give 3,
    // more than the two present. Later 0 + 3 fits exactly and empties the list.
    EXPECT_FALSE(model.removeRows(2, 1));
    // The start is valid here but the range is not. The whole call is refused; the count below
    // shows that row 1 was not removed on its own.
    EXPECT_FALSE(model.removeRows(1, 2));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(model.insertRows(2, 1));
    EXPECT_TRUE(model.removeRows(0, 3));
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(UndecidedProtocolModel, AProtocolsSignalsReachItsCurrentRow)
{
    Model model;
    ASSERT_TRUE(model.insertRows(0, 3));
    // A copy of the shared pointer, so the protocol can be renamed after the rows have shifted.
    auto const moving = model.rows().at(2);
    // Moves the protocol from row 2 to row 1. A row remembered from insertion would now be wrong,
    // so its signals must be mapped to the current one.
    ASSERT_TRUE(model.removeRows(0, 1));
    QSignalSpy const changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy const storable(&model, &Model::storable_data_changed);

    moving->set_name("Moved");

    // Other roles may be refreshed too, so more than one signal is accepted, but the first must be
    // for the name. storable_data_changed must come exactly once, with row 1 as its argument.
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 1);
    EXPECT_TRUE(changed.first().at(2).value<QList<int>>().contains(Role::NameRole));
    ASSERT_EQ(storable.count(), 1);
    EXPECT_EQ(storable.first().at(0).toInt(), 1);
}

} // namespace

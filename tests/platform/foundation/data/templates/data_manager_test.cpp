#include "run_sql.h"
#include "storage_fixture.h"

#include "foundation/data/templates/data_manager.h"

#include "foundation/data/registry/data_manager_registry.h"

#include "log_capture.h"
#include "removed_behind.h"
#include "wait_for.h"

#include <boost/uuid/uuid_io.hpp>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

using kivo::test::make_test_data;
using kivo::test::run_sql;
using kivo::test::serialized_count;
using kivo::test::TestDocument;
using kivo::test::TestDocumentModel;
using kivo::test::TestStorage;
using kivo::test::test_collection;
using TestManager = osr::foundation::data::DataManager<TestDocumentModel, TestStorage>;

namespace {

class DataManagerTest : public kivo::test::StorageFixture {
protected:
    std::unique_ptr<TestManager> make_manager()
    {
        auto manager = std::make_unique<TestManager>(database, test_collection.scope, test_collection.type);
        EXPECT_TRUE(manager->loading());
        EXPECT_TRUE(kivo::test::wait_for([&] { return !manager->loading(); }, 5000));
        return manager;
    }

    // Stores through another handle, as another application would; the manager hears of it.
    void store_elsewhere(kivo::test::v2::TestDocumentData data) const
    {
        TestStorage(other, test_collection).store(TestDocument(std::move(data)));
    }

    [[nodiscard]] std::string stored_name(boost::uuids::uuid const& id) const
    {
        auto const records = TestStorage(other, test_collection).load({boost::uuids::to_string(id)});
        return records.empty() ? "<absent>" : records.front().common.name;
    }

    static std::vector<std::string> names(TestManager const& manager)
    {
        std::vector<std::string> result;
        for (auto const& row : manager.list_model().rows())
            result.push_back(row->name());
        return result;
    }

    // A listed document as the database holds it, the storage's writes held from now on: a load
    // reads that copy however late it runs.
    static std::shared_ptr<TestDocument> stored_with_writes_held(TestManager& manager)
    {
        auto document = manager.list_model().emplace(0, make_test_data("stored"));
        EXPECT_TRUE(manager.stored(document->id()));
        manager.hold_writes();
        return document;
    }

    std::shared_ptr<osr::foundation::data::Database> other = open();
};

TEST_F(DataManagerTest, TheFirstLoadFillsTheListAndWritesNothingBack)
{
    auto older = make_test_data("older");
    auto newer = make_test_data("newer");
    newer.common.last_user_modified = older.common.last_user_modified + std::chrono::seconds(1);
    store_elsewhere(std::move(newer));
    store_elsewhere(std::move(older));
    auto const written = serialized_count();

    make_manager().reset();

    EXPECT_EQ(serialized_count(), written);
}

TEST_F(DataManagerTest, ListsLoadedDocumentsInTheDatabasesOrder)
{
    auto older = make_test_data("older");
    auto newer = make_test_data("newer");
    newer.common.last_user_modified = older.common.last_user_modified + std::chrono::seconds(1);
    store_elsewhere(std::move(newer));
    store_elsewhere(std::move(older));

    auto const manager = make_manager();

    EXPECT_EQ(names(*manager), (std::vector<std::string>{"older", "newer"}));
}

// The application defers the first loads until its window shows: the list stays loading and empty
// however long the event loop runs, and the registry's start loads it once.
TEST_F(DataManagerTest, ADeferredFirstLoadWaitsForTheRegistrysStart)
{
    store_elsewhere(make_test_data("stored"));
    osr::foundation::data::DataManagerRegistry registry;
    auto const manager = std::make_shared<TestManager>(database, test_collection.scope, test_collection.type);
    registry.add_manager(manager);
    registry.defer_first_loads();

    QCoreApplication::processEvents();
    EXPECT_TRUE(manager->loading());
    EXPECT_EQ(manager->list_model().rowCount(), 0);

    registry.start_first_loads();
    ASSERT_TRUE(kivo::test::wait_for([&] { return !manager->loading(); }, 5000));
    EXPECT_EQ(names(*manager), std::vector<std::string>{"stored"});

    QSignalSpy const loading(manager->model(), &osr::foundation::data::StorableQAbstractListModel::loading_data_changed);
    registry.start_first_loads();
    QCoreApplication::processEvents();
    EXPECT_EQ(loading.count(), 0) << "a started first load is not started again";
}

// A collection of several read batches fills the list in the database's order, and the list is
// loading until the last document is in.
TEST_F(DataManagerTest, ACollectionOfManyBatchesFillsTheListInTheDatabasesOrder)
{
    constexpr int count = 600;
    auto const first = make_test_data("0").common.last_user_modified;
    for (int index = count - 1; index >= 0; --index) {
        auto data = make_test_data(std::to_string(index));
        data.common.last_user_modified = first + std::chrono::seconds(index);
        other->store_text(osr::foundation::data::Serializer<kivo::test::v2::TestDocumentData>::serialize(data),
                          test_collection.scope, test_collection.type);
    }

    TestManager manager(database, test_collection.scope, test_collection.type);
    std::vector<int> rows_when_loaded;
    QObject::connect(manager.model(), &osr::foundation::data::StorableQAbstractListModel::loading_data_changed,
                     [&] { rows_when_loaded.push_back(manager.list_model().rowCount()); });
    ASSERT_TRUE(kivo::test::wait_for([&] { return !manager.loading(); }, 20000));

    std::vector<std::string> expected;
    for (int index = 0; index < count; ++index)
        expected.push_back(std::to_string(index));
    EXPECT_EQ(names(manager), expected);
    ASSERT_FALSE(rows_when_loaded.empty());
    EXPECT_EQ(rows_when_loaded.back(), count);
}

TEST_F(DataManagerTest, AnInsertedDocumentIsStoredOnce)
{
    auto manager = make_manager();
    auto const written = serialized_count();

    auto const document = manager->list_model().emplace(0, make_test_data("new"));
    manager->list_model().insertRows(0, 1);
    auto const blank = manager->list_model().rows().at(0);
    manager.reset();

    EXPECT_EQ(serialized_count(), written + 2);
    EXPECT_EQ(stored_name(document->id()), "new");
    EXPECT_EQ(stored_name(blank->id()), "");
}

TEST_F(DataManagerTest, AnInsertedDocumentTheDatabaseHoldsIsNotStoredAgain)
{
    auto manager = make_manager();
    auto data = make_test_data("stored before");
    TestStorage(database, test_collection).store(TestDocument(kivo::test::v2::TestDocumentData(data)));
    auto const written = serialized_count();

    manager->list_model().add_item(TestDocument(std::move(data)), 0);
    manager.reset();

    EXPECT_EQ(serialized_count(), written);
}

TEST_F(DataManagerTest, ChangedAndRemovedRowsReachTheDatabase)
{
    auto manager = make_manager();
    auto const kept = manager->list_model().emplace(0, make_test_data("kept"));
    auto const removed = manager->list_model().emplace(0, make_test_data("removed"));

    kept->set_name("renamed");
    manager->list_model().removeRows(0, 1);
    manager.reset();

    EXPECT_EQ(stored_name(kept->id()), "renamed");
    EXPECT_EQ(stored_name(removed->id()), "<absent>");
}

TEST_F(DataManagerTest, ReloadsWhatOtherHandlesChangeWithoutWritingItBack)
{
    auto manager = make_manager();
    auto const listed = manager->list_model().emplace(0, make_test_data("listed"));
    ASSERT_TRUE(kivo::test::wait_for([&] { return stored_name(listed->id()) == "listed"; }, 5000));
    auto changed = listed->data();
    changed.common.name = "changed elsewhere";
    auto const written = serialized_count();

    store_elsewhere(std::move(changed));
    store_elsewhere(make_test_data("added elsewhere"));

    ASSERT_TRUE(kivo::test::wait_for([&] { return manager->list_model().rowCount() == 2; }, 5000));
    EXPECT_TRUE(kivo::test::wait_for([&] { return listed->name() == "changed elsewhere"; }, 5000));
    EXPECT_EQ(names(*manager), (std::vector<std::string>{"added elsewhere", "changed elsewhere"}));
    manager.reset();
    EXPECT_EQ(serialized_count(), written + 2);
}

// At the end of the process the list and its documents are left to the exit: no row goes (nothing
// is removed from the database), the last edit is still stored, and nothing queued for the list
// runs into the manager that is gone.
TEST_F(DataManagerTest, DocumentsLeftToTheExitStayStoredWithTheirLastEdit)
{
    auto manager = make_manager();
    auto const kept = manager->list_model().emplace(0, make_test_data("kept"));
    kept->set_name("edited last");
    auto* const list = &manager->list_model();
    QSignalSpy const removed(list, &QAbstractItemModel::rowsRemoved);
    manager->load();

    manager->leave_documents_to_exit();
    manager.reset();
    // What the process exit would take back, the test gives back itself.
    std::unique_ptr<std::remove_pointer_t<decltype(list)> const> const left_to_exit(list);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_EQ(stored_name(kept->id()), "edited last");
    EXPECT_TRUE(TestStorage(other, test_collection).contains(kept->id()));
}

// A document another handle removed leaves the list; the copy someone still holds is not stored
// again when it is edited. One the database still holds but cannot read stays listed.
TEST_F(DataManagerTest, DocumentsOtherHandlesRemoveLeaveTheListForGood)
{
    auto manager = make_manager();
    auto const removed = manager->list_model().emplace(0, make_test_data("removed"));
    auto const unreadable = manager->list_model().emplace(0, make_test_data("unreadable"));
    ASSERT_TRUE(kivo::test::wait_for([&] { return stored_name(unreadable->id()) == "unreadable"; }, 5000));
    auto newer = osr::foundation::data::Serializer<kivo::test::v2::TestDocumentData>::serialize(unreadable->data());
    auto const version = newer.find(R"("derived_version":"2")");
    ASSERT_NE(version, std::string::npos);
    newer.replace(version, 21, R"("derived_version":"9")");

    TestStorage(other, test_collection).remove(removed->id());
    other->store_text(newer, test_collection.scope, test_collection.type);

    ASSERT_TRUE(kivo::test::wait_for([&] { return manager->list_model().rowCount() == 1; }, 5000));
    EXPECT_EQ(names(*manager), std::vector<std::string>{"unreadable"});
    removed->set_name("edited after its removal");
    manager.reset();
    EXPECT_EQ(stored_name(removed->id()), "<absent>");
    EXPECT_TRUE(TestStorage(other, test_collection).contains(unreadable->id()));
}

// Ids reported while the list loads wait for the load and are loaded right after it.
TEST_F(DataManagerTest, IdsReportedDuringALoadAreReloadedAfterIt)
{
    auto const manager = make_manager();
    auto const listed = manager->list_model().emplace(0, make_test_data("listed"));
    ASSERT_TRUE(kivo::test::wait_for([&] { return stored_name(listed->id()) == "listed"; }, 5000));
    auto changed = listed->data();
    changed.common.name = "changed during the load";
    manager->list_model().set_loading(true);

    store_elsewhere(std::move(changed));
    hear_earlier_changes(*database);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(listed->name(), "listed");
    manager->apply_loaded({});

    EXPECT_TRUE(manager->loading());
    EXPECT_TRUE(kivo::test::wait_for([&] { return listed->name() == "changed during the load"; }, 5000));
}

// The database does not tell a handle of its own writes, so an edit is never overwritten by a
// reload of what was stored a moment before.
TEST_F(DataManagerTest, OwnWritesCauseNoReload)
{
    auto manager = make_manager();
    auto const document = manager->list_model().emplace(0, make_test_data("first"));
    QSignalSpy const loading(manager->model(), &osr::foundation::data::StorableQAbstractListModel::loading_data_changed);

    document->set_name("second");
    document->set_name("third");
    ASSERT_TRUE(kivo::test::wait_for([&] { return stored_name(document->id()) == "third"; }, 5000));
    hear_earlier_changes(*database);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(loading.count(), 0);
    EXPECT_EQ(document->name(), "third");
    manager.reset();
    EXPECT_EQ(stored_name(document->id()), "third");
}

TEST_F(DataManagerTest, AReloadedIdThatIsInsertedAgainLaterIsStored)
{
    auto manager = make_manager();
    auto const listed = manager->list_model().emplace(0, make_test_data("listed"));
    ASSERT_TRUE(kivo::test::wait_for([&] { return stored_name(listed->id()) == "listed"; }, 5000));
    auto changed = listed->data();
    changed.common.name = "reloaded";
    store_elsewhere(changed);
    ASSERT_TRUE(kivo::test::wait_for([&] { return listed->name() == "reloaded"; }, 5000));

    manager->list_model().removeRows(0, 1);
    manager->list_model().add_item(TestDocument(std::move(changed)), 0);
    manager.reset();

    EXPECT_EQ(stored_name(listed->id()), "reloaded");
}

// An import that keeps the id of a listed document replaces it in place, and stores it.
TEST_F(DataManagerTest, AnUpsertThatReplacesAListedDocumentStoresIt)
{
    auto manager = make_manager();
    auto const listed = manager->list_model().emplace(0, make_test_data("listed"));
    auto imported = listed->data();
    imported.common.name = "imported";

    manager->list_model().add_item(TestDocument(std::move(imported)), 0);

    EXPECT_EQ(listed->name(), "imported");
    manager.reset();
    EXPECT_EQ(stored_name(listed->id()), "imported");
}

// A list never stays loading: the failure is logged and reports are loaded again afterwards. A
// long collection is read on the storage's helper threads too, which the failure ends no more than
// the loading thread.
TEST_F(DataManagerTest, AFailedLoadEndsTheLoadingStateAndIsLogged)
{
    for (int const failing : {1, 1000}) {
        SCOPED_TRACE(failing);
        run_sql(file(), "DELETE FROM documents");
        kivo::test::LogCapture const log;
        {
            TestStorage storage(other, test_collection);
            for (int i = 0; i < failing; ++i)
                storage.store(TestDocument(make_test_data(kivo::test::non_standard_failure_name)));
        }
        // Heard before the manager listens: a report of them would only load them again.
        hear_earlier_changes(*database);

        auto const manager = make_manager();
        store_elsewhere(make_test_data("after the failure"));

        EXPECT_TRUE(log.contains("Loading the documents of collection test/doc failed: "
                                 "an exception outside the standard family"));
        EXPECT_TRUE(kivo::test::wait_for([&] { return manager->list_model().rowCount() == 1; }, 5000));
    }
}

// Quitting while the first load still runs: the manager waits for its load task, drops what the
// task posted, and still writes what was asked for before it went.
TEST_F(DataManagerTest, GoesWhileItsFirstLoadRunsAndKeepsTheWritesAskedFor)
{
    for (int i = 0; i < 50; ++i)
        store_elsewhere(make_test_data("stored " + std::to_string(i)));
    for (int round = 0; round < 10; ++round) {
        TestManager manager(database, test_collection.scope, test_collection.type);
        auto const added = manager.list_model().emplace(0, make_test_data("added " + std::to_string(round)));
        added->set_name("renamed " + std::to_string(round));
    }
    // Anything a gone manager posted must come to nothing.
    QCoreApplication::sendPostedEvents();

    auto const stored = TestStorage(other, test_collection).load();
    EXPECT_EQ(stored.size(), 60U);
    EXPECT_EQ(std::ranges::count_if(stored, [](auto const& record) { return record.common.name.starts_with("renamed "); }),
              10);
}

TEST_F(DataManagerTest, RegistersOncePerRegistry)
{
    osr::foundation::data::DataManagerRegistry protocols;
    osr::foundation::data::DataManagerRegistry assays;
    protocols.emplace_manager<TestManager>(database, "test", "doc");

    EXPECT_NO_THROW(assays.emplace_manager<TestManager>(database, "test", "doc"));
    try {
        protocols.emplace_manager<TestManager>(database, "test", "doc");
        FAIL() << "registered twice";
    } catch (std::runtime_error const& error) {
        EXPECT_EQ(error.what(), "The given manager type is already registered: " + std::string(typeid(TestManager).name()));
    }
    EXPECT_EQ(protocols.managers().size(), 1U);
    EXPECT_EQ(protocols.manager<TestManager>()->model(), protocols.managers().front()->model());
}

} // namespace

// A collection that could not be read is not written to in that run: what could not be read
// might be overwritten. Its writes wait, and the list says they fail once there is one.
TEST_F(DataManagerTest, ACollectionThatFailedToLoadIsNotWrittenTo)
{
    run_sql(file(), "ALTER TABLE documents RENAME TO hidden");
    kivo::test::LogCapture const log;
    auto manager = make_manager();
    ASSERT_TRUE(kivo::test::wait_for(
        [&] {
            return std::ranges::any_of(log.texts(), [](std::string const& text) {
                return text.starts_with("Loading the documents of collection test/doc failed");
            });
        },
        5000));
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(manager->list_model().store_failing()) << "nothing waits to be written";

    auto const document = manager->list_model().emplace(0, make_test_data("not written over a failed load"));
    EXPECT_TRUE(kivo::test::wait_for([&] { return manager->list_model().store_failing(); }, 5000));
    run_sql(file(), "ALTER TABLE hidden RENAME TO documents");
    manager.reset();

    EXPECT_EQ(stored_name(document->id()), "<absent>");
    EXPECT_TRUE(log.contains("1 document changes in collection test/doc could not be stored before the storage closed"));
}

// A database found damaged while the application runs is not written to any more: the managers
// hold their writes, and the registry says so once a change waits; nothing fails before.
TEST_F(DataManagerTest, HeldWritesWaitAndCountAsFailing)
{
    osr::foundation::data::DataManagerRegistry registry;
    registry.emplace_manager<TestManager>(database, test_collection.scope, test_collection.type);
    auto const manager = registry.manager<TestManager>();
    ASSERT_TRUE(kivo::test::wait_for([&] { return !registry.loading(); }, 5000));

    registry.hold_writes();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(registry.store_failing()) << "nothing waits to be written";
    auto const document = manager->list_model().emplace(0, make_test_data("held"));

    EXPECT_TRUE(kivo::test::wait_for([&] { return registry.store_failing(); }, 5000));
    EXPECT_FALSE(manager->stored(document->id()));
}

// A load reads what the database held when it read it: the list keeps a document the manager has
// written since, or not written yet, as it holds it. The writes are held, so the load reads the
// older copy whenever it runs.
TEST_F(DataManagerTest, AnEditMadeWhileTheListIsReadAgainIsKept)
{
    auto const manager = make_manager();
    auto const document = stored_with_writes_held(*manager);

    manager->load();
    document->set_name("edited while listed again");

    ASSERT_TRUE(kivo::test::wait_for([&] { return !manager->loading(); }, 5000));
    EXPECT_EQ(names(*manager), std::vector<std::string>{"edited while listed again"});
}

TEST_F(DataManagerTest, AnEditWaitingToBeWrittenWhenTheListIsReadAgainIsKept)
{
    auto const manager = make_manager();
    auto const document = stored_with_writes_held(*manager);
    document->set_name("edited before");
    QCoreApplication::sendPostedEvents();

    manager->load();

    ASSERT_TRUE(kivo::test::wait_for([&] { return !manager->loading(); }, 5000));
    EXPECT_EQ(names(*manager), std::vector<std::string>{"edited before"});
}

TEST_F(DataManagerTest, ARowRemovedWhileTheListIsReadAgainStaysRemoved)
{
    auto const manager = make_manager();
    auto const document = stored_with_writes_held(*manager);

    manager->load();
    manager->list_model().removeRows(0, 1);

    ASSERT_TRUE(kivo::test::wait_for([&] { return !manager->loading(); }, 5000));
    EXPECT_EQ(manager->list_model().rowCount(), 0);
}

// A document listed again that the database holds already (a shipped protocol imported at each
// start) is not written: the load puts the stored copy, with the user's edits, in its place.
TEST_F(DataManagerTest, ADocumentListedAgainWhileTheListIsReadTakesTheStoredCopy)
{
    auto manager = make_manager();
    auto const stored_edit = make_test_data("edited by the user");
    TestStorage(database, test_collection).store(TestDocument(kivo::test::v2::TestDocumentData(stored_edit)));

    manager->load();
    auto shipped = stored_edit;
    shipped.common.name = "as shipped";
    manager->list_model().add_item(TestDocument(std::move(shipped)), 0);

    ASSERT_TRUE(kivo::test::wait_for([&] { return !manager->loading(); }, 5000));
    EXPECT_EQ(names(*manager), std::vector<std::string>{"edited by the user"});
    manager.reset();
    EXPECT_EQ(stored_name(stored_edit.common.id), "edited by the user");
}

// All the edits of a listed document in one turn of the event loop (a paste into a table, a
// script) take its whole record once for the storage, not once for each edit; the last is stored.
TEST_F(DataManagerTest, EditsOfOneTurnTakeTheRecordOnce)
{
    auto manager = make_manager();
    auto const document = manager->list_model().emplace(0, make_test_data("first"));
    ASSERT_TRUE(manager->stored(document->id()));
    auto const taken = kivo::test::data_taken_count();

    for (int edit = 0; edit < 100; ++edit)
        document->set_name("edit " + std::to_string(edit));
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(kivo::test::data_taken_count() - taken, 1);
    EXPECT_TRUE(kivo::test::wait_for([&] { return stored_name(document->id()) == "edit 99"; }, 5000));
}

// An edit still waiting for the turn to end is stored when the manager goes, and a row removed
// in the same turn is removed, not stored again.
TEST_F(DataManagerTest, EditsOfTheLastTurnAreStoredAndRemovalsWin)
{
    auto manager = make_manager();
    auto const kept = manager->list_model().emplace(0, make_test_data("kept"));
    auto const removed = manager->list_model().emplace(0, make_test_data("removed"));
    ASSERT_TRUE(manager->stored(kept->id()));
    ASSERT_TRUE(manager->stored(removed->id()));

    kept->set_name("edited last");
    removed->set_name("edited, then removed");
    manager->list_model().removeRows(manager->list_model().row_of(removed->id()), 1);
    manager.reset();

    EXPECT_EQ(stored_name(kept->id()), "edited last");
    EXPECT_EQ(stored_name(removed->id()), "<absent>");
}

// A removal says what it took from the database: a stored document, or one whose write waits for
// room on a full disk (it is then never written); nothing for a row no list holds, nor for one
// another program removed from the file without a word to this handle, whose row goes too, so that
// the list shows what is stored.
TEST_F(DataManagerTest, ARemovalSaysWhatItTookFromTheDatabase)
{
    using osr::foundation::data::Removal;
    auto manager = make_manager();
    auto const stored = manager->list_model().emplace(0, make_test_data("stored"));
    auto const removed_behind = manager->list_model().emplace(0, make_test_data("removed behind the list"));
    ASSERT_TRUE(manager->stored(stored->id()));
    ASSERT_TRUE(manager->stored(removed_behind->id()));
    ASSERT_TRUE(kivo::test::remove_behind(file(), test_collection.scope, test_collection.type,
                                          boost::uuids::to_string(removed_behind->id())));
    run_sql(file(), kivo::test::fill_the_disk);
    auto const waiting = manager->list_model().emplace(0, make_test_data("waiting for room"));
    ASSERT_TRUE(kivo::test::wait_for([&] { return manager->list_model().store_failing(); }, 5000));

    EXPECT_EQ(manager->remove(stored->id()), Removal::Removed);
    EXPECT_EQ(manager->remove(removed_behind->id()), Removal::NotStored);
    EXPECT_EQ(manager->remove(waiting->id()), Removal::Removed);
    EXPECT_EQ(manager->remove(stored->id()), Removal::NotListed);
    EXPECT_EQ(manager->list_model().rowCount(), 0);

    run_sql(file(), kivo::test::free_the_disk);
    manager.reset();
    for (auto const& document : {stored, removed_behind, waiting})
        EXPECT_EQ(stored_name(document->id()), "<absent>") << document->name();
}

// A long list fills in few insertions: cheap rows let the next insertion grow, by at most twice,
// up to the most a view that starts sorting can take; costly rows keep it at the least.
TEST(DataManagerInsertionSize, FitsTheSliceWithinItsBounds)
{
    using osr::foundation::data::detail::least_rows_at_once;
    using osr::foundation::data::detail::most_rows_at_once;
    using osr::foundation::data::detail::next_insertion_size;
    using std::chrono::microseconds;
    using std::chrono::milliseconds;
    struct Case {
        std::size_t rows;
        microseconds took;
        std::size_t previous;
        std::size_t expected;
    };
    auto const cases = std::vector<Case>{
        {32, microseconds{32}, 32, 64},                        // 1 us a row: twice the last
        {128, microseconds{128}, 128, most_rows_at_once},      // never above the most
        {100, microseconds{2000}, 100, 200},                   // 20 us a row: 200 fit into 4 ms
        {100, microseconds{4000}, 200, 100},                   // 40 us a row: fewer than the last
        {32, milliseconds{10}, 32, least_rows_at_once},        // costly rows: the least
        {0, microseconds{0}, 64, 64},                          // nothing inserted: as before
        {64, microseconds{0}, 64, 128},                        // too fast for the clock: twice
    };
    for (auto const& [rows, took, previous, expected] : cases)
        EXPECT_EQ(next_insertion_size(rows, took, previous, milliseconds{4}), expected)
            << rows << " rows in " << took.count() << " us after " << previous;
}

// Lists that fill at once share one turn's share of the event loop: a list that uses it up leaves
// the others for the next turn, which begins with them; a gone list's slice never runs.
TEST(DataManagerFillTurns, ListsFillingAtOnceShareOneTurn)
{
    using osr::foundation::data::detail::FillTurns;
    std::vector<std::string> ran;
    auto const list = std::make_shared<int>();
    auto gone = std::make_shared<int>();
    int turns_of_first = 0;
    FillTurns::queue(list, [&](FillTurns::Clock::time_point deadline) {
        ran.emplace_back("first");
        while (FillTurns::Clock::now() < deadline) {
        }
        return ++turns_of_first < 2;
    });
    FillTurns::queue(gone, [&](FillTurns::Clock::time_point) {
        ran.emplace_back("gone");
        return false;
    });
    FillTurns::queue(list, [&](FillTurns::Clock::time_point) {
        ran.emplace_back("second");
        return false;
    });
    gone.reset();

    ASSERT_TRUE(kivo::test::wait_for([&] { return ran.size() >= 3; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "first"}));
}

/*
 * Tests a document storage that works through a database handle on a file in a temporary folder.
 * The tests store documents or put raw entries, then read them back through the storage or
 * straight from the database. A write may still be queued when store returns, so the checks depend
 * on contains and load seeing the writes asked for before them, and on the destructor running what
 * is left. Further handles on the same file play the part of another application.
 */
#include "storage_fixture.h"

#include "log_capture.h"

#include <boost/uuid/uuid_io.hpp>

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <atomic>
#include <limits>

using kivo::test::make_test_data;
using kivo::test::TestDocument;
using kivo::test::TestStorage;
using kivo::test::test_collection;
using namespace std::chrono_literals;

namespace {

class DataStorageTest : public kivo::test::StorageFixture {
protected:
    TestStorage storage{database, test_collection};
};

std::vector<std::string> names(std::vector<kivo::test::v2::TestDocumentData> const& records)
{
    std::vector<std::string> result;
    for (auto const& record : records)
        result.push_back(record.common.name);
    return result;
}

TEST_F(DataStorageTest, ContainsRightAfterStoreSeesTheStore)
{
    // A query that overtook its queued write would fail only now and then, so the sequence runs
    // twenty times and prints the failing round.
    for (int round = 0; round < 20; ++round) {
        TestDocument const document(make_test_data("doc " + std::to_string(round)));
        storage.store(document);
        EXPECT_TRUE(storage.contains(document.id())) << round;
        storage.remove(document.id());
        EXPECT_FALSE(storage.contains(document.id())) << round;
    }
}

TEST_F(DataStorageTest, StoresTheDocumentAsItWasWhenAsked)
{
    TestDocument document(make_test_data("as asked"));

    storage.store(document);
    // The rename may happen before the queued write runs. Loading the old name shows that store
    // took the state at the time of the call.
    document.set_name("changed later");

    EXPECT_EQ(names(storage.load({boost::uuids::to_string(document.id())})), std::vector<std::string>{"as asked"});
}

TEST_F(DataStorageTest, LoadsInOrderOfModificationAndSkipsWhatItCannotRead)
{
    kivo::test::LogCapture const log;
    auto first = make_test_data("first");
    auto second = make_test_data("second");
    // The later document is stored first, so the order of insertion cannot yield the expected
    // result.
    second.common.last_user_modified = first.common.last_user_modified + 1s;
    storage.store(TestDocument(std::move(second)));
    storage.store(TestDocument(std::move(first)));
    put(*database, R"({"derived_version":"3","common":{"id":"future"}})");

    EXPECT_EQ(names(storage.load()), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log.contains("Loading storage entry failed (probably because of too new data): Future version 3 (max 2)"));
}

TEST_F(DataStorageTest, WritesAMigratedDocumentBackInTheSameLoad)
{
    put(*database, v1_text("0f8fad5b-d9cb-469f-a165-70867728950e", "old"));

    // The first load upgrades the version 1 entry and writes it back, so the second load finds
    // version 2 and has nothing to migrate.
    auto const migrated = storage.load();
    auto const again = storage.load();

    ASSERT_EQ(migrated.size(), 1U);
    EXPECT_TRUE(migrated[0].was_migrated());
    EXPECT_EQ(migrated[0].common.name, "old");
    ASSERT_EQ(again.size(), 1U);
    EXPECT_FALSE(again[0].was_migrated());
    // Reads the raw entry past the storage, because only the database's own text proves the write.
    auto const stored = database->load({"0f8fad5b-d9cb-469f-a165-70867728950e"}, "test", "doc");
    EXPECT_EQ(nlohmann::json::parse(stored.at(0))["derived_version"], "2");
}

// A plain double that is not finite fails the write with a log line; the database never gets
// invalid JSON.
TEST_F(DataStorageTest, ANonFiniteAmountIsAWriteErrorInTheLog)
{
    kivo::test::LogCapture const log;
    TestDocument const document(make_test_data("broken", std::numeric_limits<double>::infinity()));

    storage.store(document);

    EXPECT_FALSE(storage.contains(document.id()));
    // The contains call above has already waited for the failed write, so its log line is there to
    // be counted.
    EXPECT_EQ(std::ranges::count_if(log.texts(), [](std::string const& text) {
                  return text.starts_with("Storing entry failed because of: An error occured while writing to JSON: ");
              }),
              1);
}

// No write that was asked for is lost when the storage goes at shut-down.
TEST_F(DataStorageTest, WritesStillQueuedRunBeforeTheStorageGoes)
{
    constexpr int count = 300;
    {
        TestStorage leaving(database, test_collection);
        // Nothing waits for these writes inside the scope; the destructor at its end has to run
        // those still queued.
        for (int index = 0; index < count; ++index)
            leaving.store(TestDocument(make_test_data("doc")));
    }

    EXPECT_EQ(storage.load().size(), static_cast<std::size_t>(count));
}

TEST_F(DataStorageTest, ReportsChangesOfOtherHandlesOnlyToTheCurrentReceiver)
{
    std::atomic<int> reports = 0;
    std::vector<std::string> received;
    // The callback may run on another thread: the mutex guards the list, while the counter is
    // atomic and is read without it.
    std::mutex mutex;
    storage.set_changed_callback([&](std::vector<std::string> const& ids) {
        std::lock_guard const lock(mutex);
        received.insert(received.end(), ids.begin(), ids.end());
        ++reports;
    });
    TestDocument const own(make_test_data("own write"));
    TestDocument const other(make_test_data("other handle's write"));

    storage.store(own);
    ASSERT_TRUE(storage.contains(own.id()));
    // The temporary storage dies at the end of this statement, which forces its queued write
    // through before the test goes on.
    TestStorage(open(), test_collection).store(other);

    // Called without holding the mutex, since the callback locks it itself.
    hear_earlier_changes(*database);
    {
        std::lock_guard const lock(mutex);
        EXPECT_EQ(received, std::vector<std::string>{boost::uuids::to_string(other.id())});
    }
    // An empty callback takes the receiver away, so the next foreign write leaves the count at 1.
    storage.set_changed_callback({});
    TestStorage(open(), test_collection).store(TestDocument(make_test_data("unheard")));
    hear_earlier_changes(*database);
    EXPECT_EQ(reports, 1);
}

} // namespace

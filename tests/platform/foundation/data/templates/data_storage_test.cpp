#include "commit_count.h"
#include "run_sql.h"
#include "storage_fixture.h"

#include "log_capture.h"
#include "wait_for.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <limits>
#include <thread>
#include <vector>

using kivo::test::make_test_data;
using kivo::test::fill_the_disk;
using kivo::test::free_the_disk;
using kivo::test::run_sql;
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

// Loads of several collections share the helper threads: every call must still see each of its
// indices once, and return only when all are done.
TEST(ParallelIndices, ConcurrentCallsEachVisitEveryIndexOnce)
{
    constexpr std::size_t count = 1000;
    std::vector<std::vector<std::atomic<int>>> visits;
    for (int call = 0; call < 4; ++call)
        visits.emplace_back(count);
    std::vector<std::thread> callers;
    for (auto& counts : visits)
        callers.emplace_back([&counts] {
            osr::foundation::data::detail::for_each_index_in_parallel(count, [&counts](std::size_t index) { ++counts[index]; });
            for (auto const& visited : counts)
                EXPECT_EQ(visited.load(), 1);
        });
    for (auto& caller : callers)
        caller.join();
    osr::foundation::data::detail::for_each_index_in_parallel(0, [](std::size_t) { FAIL(); });
}

// A job that raises on a helper thread ends no thread: every index is still visited once, and the
// caller gets the failure once all are done. The caller's first job waits until a helper took an
// index, so that the helpers surely raise.
TEST(ParallelIndices, WhatAJobRaisesOnAHelperReachesTheCallerOnceEveryIndexIsDone)
{
    constexpr std::size_t count = 1000;
    std::vector<std::atomic<int>> visits(count);
    auto const caller = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable helped;
    bool helper_ran = false;
    auto const job = [&](std::size_t index) {
        ++visits[index];
        std::unique_lock lock(mutex);
        if (std::this_thread::get_id() == caller) {
            helped.wait(lock, [&] { return helper_ran; });
            return;
        }
        helper_ran = true;
        helped.notify_all();
        throw kivo::test::NonStandardFailure{};
    };

    EXPECT_THROW(osr::foundation::data::detail::for_each_index_in_parallel(count, job), kivo::test::NonStandardFailure);

    EXPECT_TRUE(std::ranges::all_of(visits, [](std::atomic<int> const& visited) { return visited.load() == 1; }));
}

TEST_F(DataStorageTest, ContainsRightAfterStoreSeesTheStore)
{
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
    document.set_name("changed later");

    EXPECT_EQ(names(storage.load({boost::uuids::to_string(document.id())})), std::vector<std::string>{"as asked"});
}

TEST_F(DataStorageTest, LoadsInOrderOfModificationAndSkipsWhatItCannotRead)
{
    kivo::test::LogCapture const log;
    auto first = make_test_data("first");
    auto second = make_test_data("second");
    second.common.last_user_modified = first.common.last_user_modified + 1s;
    storage.store(TestDocument(std::move(second)));
    storage.store(TestDocument(std::move(first)));
    put(*database, R"({"derived_version":"3","common":{"id":"future"}})");

    EXPECT_EQ(names(storage.load()), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log.contains("Loading storage entry failed (probably because of too new data): Future version 3 (max 2)"));
}

// A stored document that cannot be read is logged with its id, its collection and what is wrong
// with it; only one of a newer version is blamed on too new data.
TEST_F(DataStorageTest, AnUnreadableDocumentIsLoggedWithItsIdCollectionAndReason)
{
    struct Case {
        char const* text;
        std::vector<std::string> lines;
    };
    std::vector<Case> const cases{
        {R"({"derived_version":"3","common":{"id":"newer"}})",
         {"Loading storage entry failed (probably because of too new data): Future version 3 (max 2)",
          "Stored document newer of collection test/doc cannot be read and is left out: Future version 3 (max 2)"}},
        {R"({"derived_version":"0","common":{"id":"unlisted"}})",
         {"Stored document unlisted of collection test/doc cannot be read and is left out: Unknown version 0"}},
    };
    for (auto const& [text, lines] : cases) {
        SCOPED_TRACE(text);
        run_sql(file(), "DELETE FROM documents");
        put(*database, text);
        kivo::test::LogCapture const log;

        EXPECT_TRUE(storage.load().empty());

        EXPECT_EQ(log.texts(), lines);
    }
    run_sql(file(), "DELETE FROM documents");
    put(*database, R"({"derived_version":"2","common":{"id":"broken","name":7}})");
    kivo::test::LogCapture const log;
    EXPECT_TRUE(storage.load().empty());
    ASSERT_EQ(log.texts().size(), 1U);
    EXPECT_TRUE(log.texts().front().starts_with(
        "Stored document broken of collection test/doc cannot be read and is left out: "))
        << log.texts().front();
}

TEST_F(DataStorageTest, WritesAMigratedDocumentBackInTheSameLoad)
{
    put(*database, v1_text("0f8fad5b-d9cb-469f-a165-70867728950e", "old"));

    auto const migrated = storage.load();
    auto const again = storage.load();

    ASSERT_EQ(migrated.size(), 1U);
    EXPECT_TRUE(migrated[0].was_migrated());
    EXPECT_EQ(migrated[0].common.name, "old");
    ASSERT_EQ(again.size(), 1U);
    EXPECT_FALSE(again[0].was_migrated());
    auto const stored = database->load({"0f8fad5b-d9cb-469f-a165-70867728950e"}, "test", "doc");
    EXPECT_EQ(nlohmann::json::parse(stored.at(0))["derived_version"], "2");
}

// The migrated documents of a load are written back a batch at a time, each batch in one
// transaction: a first start over thousands of older documents commits a few times, not once for
// each of them.
TEST_F(DataStorageTest, MigratedDocumentsAreWrittenBackInATransactionPerBatch)
{
    constexpr int count = 300;
    for (int index = 0; index < count; ++index)
        put(*database, v1_text(boost::uuids::to_string(boost::uuids::random_generator()()), "old"));
    auto const commits = kivo::test::commit_count();

    auto const migrated = storage.load();

    EXPECT_EQ(migrated.size(), static_cast<std::size_t>(count));
    EXPECT_LE(kivo::test::commit_count() - commits, 2);
    EXPECT_TRUE(std::ranges::none_of(storage.load(), [](auto const& record) { return record.was_migrated(); }));
}

// What waits when the worker gets to it is written in one transaction (a few for very much), so
// that the commit of an edit is never behind a queue of commits of one document each.
TEST_F(DataStorageTest, WritesThatWaitTogetherAreCommittedTogether)
{
    constexpr int count = 300;
    // Another handle holds the write lock: the first write waits for it, and the rest queue up.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &blocker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto const commits = kivo::test::commit_count();
    std::vector<TestDocument> documents;
    for (int index = 0; index < count; ++index) {
        documents.emplace_back(make_test_data("doc " + std::to_string(index)));
        storage.store(documents.back());
    }

    ASSERT_EQ(sqlite3_exec(blocker, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(blocker);
    EXPECT_TRUE(storage.contains(documents.back().id()));

    EXPECT_EQ(storage.load().size(), static_cast<std::size_t>(count));
    EXPECT_LE(kivo::test::commit_count() - commits, 3);
}

// A load that is asked to stop ends after the batch it reads, with LoadStopped: an owner that
// goes while its first load runs does not wait for the rest of the collection.
TEST_F(DataStorageTest, AStoppedLoadEndsAfterTheBatchItReads)
{
    constexpr int count = 600;
    for (int index = 0; index < count; ++index)
        put(*database, osr::foundation::data::Serializer<kivo::test::v2::TestDocumentData>::serialize(
                           make_test_data("doc " + std::to_string(index))));
    std::size_t batches = 0;
    std::size_t records = 0;

    EXPECT_THROW(storage.load_in_batches([&](std::vector<kivo::test::v2::TestDocumentData> batch) {
        ++batches;
        records += batch.size();
        storage.stop_loading();
    }),
                 osr::foundation::data::detail::LoadStopped);

    EXPECT_EQ(batches, 1U);
    EXPECT_LT(records, static_cast<std::size_t>(count));
}

// A plain double that is not finite fails the write with a log line; the database never gets
// invalid JSON.
TEST_F(DataStorageTest, ANonFiniteAmountIsAWriteErrorInTheLog)
{
    kivo::test::LogCapture const log;
    TestDocument const document(make_test_data("broken", std::numeric_limits<double>::infinity()));

    storage.store(document);

    EXPECT_FALSE(storage.contains(document.id()));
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
        for (int index = 0; index < count; ++index)
            leaving.store(TestDocument(make_test_data("doc")));
    }

    EXPECT_EQ(storage.load().size(), static_cast<std::size_t>(count));
}

// Changes a full disk keeps out at shut-down are counted once, however many last tries there are
// (writes finished before the process leaves, then the storage going).
TEST_F(DataStorageTest, ChangesLeftUnstoredAtTheEndAreCountedOnce)
{
    run_sql(file(), fill_the_disk);
    kivo::test::LogCapture const log;
    {
        TestStorage leaving(database, test_collection);
        for (int index = 0; index < 3; ++index)
            leaving.store(TestDocument(make_test_data("kept out " + std::to_string(index))));
        leaving.finish_writes();
    }

    auto const texts = log.texts();
    EXPECT_EQ(std::ranges::count_if(texts, [](std::string const& text) { return text.ends_with("could not be stored before the storage closed"); }),
              1)
        << fmt::format("{}", fmt::join(texts, "\n"));
    EXPECT_TRUE(log.contains("3 document changes in collection test/doc could not be stored before the storage closed"));
    run_sql(file(), free_the_disk);
}

TEST_F(DataStorageTest, ReportsChangesOfOtherHandlesOnlyToTheCurrentReceiver)
{
    std::atomic<int> reports = 0;
    std::vector<std::string> received;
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
    TestStorage(open(), test_collection).store(other);

    hear_earlier_changes(*database);
    {
        std::lock_guard const lock(mutex);
        EXPECT_EQ(received, std::vector<std::string>{boost::uuids::to_string(other.id())});
    }
    storage.set_changed_callback({});
    TestStorage(open(), test_collection).store(TestDocument(make_test_data("unheard")));
    hear_earlier_changes(*database);
    EXPECT_EQ(reports, 1);
}

} // namespace

// A write the database refuses (a full disk) is not dropped: it waits, the storage says its
// writes fail, and a retry stores it once the disk has room again.
TEST_F(DataStorageTest, AFailedWriteWaitsAndIsRetriedUntilItIsStored)
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<bool> states;
    storage.set_failing_callback([&](bool failing) {
        std::lock_guard const lock(mutex);
        states.push_back(failing);
        changed.notify_all();
    });
    auto const wait_for_states = [&](std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 20s, [&] { return states.size() >= count; });
    };
    run_sql(file(), fill_the_disk);
    TestDocument document(make_test_data("kept through a full disk"));

    storage.store(document);
    ASSERT_TRUE(wait_for_states(1));
    EXPECT_TRUE(storage.failing());
    EXPECT_FALSE(storage.contains(document.id()));
    document.set_name("edited while the disk is full");
    storage.store(document);

    run_sql(file(), free_the_disk);
    ASSERT_TRUE(wait_for_states(2));
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_FALSE(storage.failing());
    EXPECT_EQ(names(storage.load()), (std::vector<std::string>{"edited while the disk is full"}));
}

// While the disk stays full every retry fails alike: the failure is logged once, and its count
// once writes succeed again.
TEST_F(DataStorageTest, ARepeatedWriteFailureIsLoggedOnceWithItsCount)
{
    run_sql(file(), fill_the_disk);
    kivo::test::LogCapture const log;
    std::vector<TestDocument> documents;
    for (int index = 0; index < 5; ++index) {
        documents.emplace_back(make_test_data("doc " + std::to_string(index)));
        storage.store(documents.back());
        // Asks behind the write, so each write is tried before the next comes.
        EXPECT_FALSE(storage.contains(documents.back().id()));
    }

    run_sql(file(), free_the_disk);
    ASSERT_TRUE(kivo::test::wait_for([&] { return !storage.failing(); }, 20'000));

    std::string const reason = "Running a statement failed: database or disk is full";
    // Each write was tried at least once; the back-off may have tried them more often.
    auto const counted = [&](std::vector<std::string> const& texts) {
        return std::ranges::count_if(texts, [&](std::string const& text) {
            return text.starts_with("The failure \"" + reason + "\" came ")
                && text.ends_with(" times in collection test/doc until writes succeeded again");
        });
    };
    // The storage's worker writes the count after it tells that writes succeed again.
    EXPECT_TRUE(kivo::test::wait_for([&] { return counted(log.texts()) > 0; }, 20'000));
    auto const texts = log.texts();
    EXPECT_EQ(std::ranges::count(texts, "Storing entry failed because of: " + reason), 1) << fmt::format("{}", fmt::join(texts, "\n"));
    EXPECT_EQ(counted(texts), 1) << fmt::format("{}", fmt::join(texts, "\n"));
    EXPECT_EQ(storage.load().size(), documents.size());
}

// After failures in a row the next try is never further away than a few seconds: writes resume
// soon once the disk has room again.
TEST(StoreRetry, TheBackOffDoublesUpToFourSeconds)
{
    using osr::foundation::data::detail::StoreRetry;
    std::vector<long> delays;
    for (int failures = 1; failures <= 10; ++failures)
        delays.push_back(static_cast<long>(StoreRetry::delay_after(failures).count()));

    EXPECT_EQ(delays, (std::vector<long>{250, 500, 1000, 2000, 4000, 4000, 4000, 4000, 4000, 4000}));
}

// A burst of edits is bounded by the documents it touches: each document's latest state is
// written, not every edit, and every final state is stored.
TEST_F(DataStorageTest, ABurstOfEditsStoresEachDocumentsLatestState)
{
    constexpr int documents = 100;
    constexpr int edits = 10'000;
    std::vector<TestDocument> edited;
    for (int index = 0; index < documents; ++index)
        edited.emplace_back(make_test_data("doc " + std::to_string(index)));
    {
        TestStorage burst(database, test_collection);
        for (int edit = 0; edit < edits; ++edit) {
            auto& document = edited[static_cast<std::size_t>(edit % documents)];
            document.set_name(document.name().substr(0, document.name().find(' ')) + " " + std::to_string(edit));
            burst.store(document);
        }
    }

    auto stored = names(storage.load());
    std::vector<std::string> expected;
    for (auto const& document : edited)
        expected.push_back(document.name());
    std::ranges::sort(stored);
    std::ranges::sort(expected);
    EXPECT_EQ(stored, expected);
    EXPECT_LT(change_count(), edits / 2);
}

/*
 * Runs a store of JSON documents, kept by scope, type and id in one SQLite file, against real
 * files in a temporary folder. Most tests open several handles on the same folder, because a write
 * through one must be seen, and reported to listeners, by another. Listeners run on other threads,
 * so the tests wait for an id to arrive before they check what was or was not heard. The rest
 * cover ordering, batches, refusal of folders and files that do not fit, read-only use, and what
 * stays in the file after a removal.
 */
#include "foundation/data/database/database.h"

#include "database_test_support.h"
#include "log_capture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

namespace data = osr::foundation::data;
using kivo::test::document;
using kivo::test::max_count;
using kivo::test::ReceivedIds;
using namespace std::chrono_literals;

namespace {

class DatabaseTest : public testing::Test {
protected:
    [[nodiscard]] std::filesystem::path folder() const { return dir_.path().toStdString(); }
    std::shared_ptr<data::Database> open(data::DatabaseModifier modifier = {"Kivo", "2026.9.3"}) const
    {
        // Each call is a new handle on the same "docs" folder, opened under the given modifier.
        return std::make_shared<data::Database>("docs", std::move(modifier), folder());
    }

private:
    QTemporaryDir dir_;
};

std::string id_of(int thread, int index)
{
    // Thread 2 and index 7 give "id-2-7", so no two workers ever touch the same document.
    return "id-" + std::to_string(thread) + "-" + std::to_string(index);
}

} // namespace

TEST_F(DatabaseTest, LivesInItsOwnFolderAndRecordsEveryModifier)
{
    // The first two handles close at once. Three openings under two different modifiers must leave
    // two entries, as the third repeats the first.
    open();
    open({"Kivo Database Migrator", "1"});
    auto const database = open();

    EXPECT_TRUE(std::filesystem::is_regular_file(folder() / "docs.cblite2" / "db.sqlite3"));
    EXPECT_EQ(database->modifiers(),
              (std::vector<data::DatabaseModifier>{{"Kivo", "2026.9.3"}, {"Kivo Database Migrator", "1"}}));
}

TEST_F(DatabaseTest, TwoHandlesAndFiveThreadsStoreLoadAndRemoveAtOnce)
{
    std::array const handles{open(), open()};
    constexpr int threads = 5;
    // Even, so that removing the odd indexes leaves exactly half of each worker's documents.
    constexpr int per_thread = 40;
    std::atomic_bool writing = true;
    std::vector<std::future<void>> workers;
    for (int t = 0; t < threads; ++t) {
        // `t` is captured by value because the loop changes it while the workers run; what is
        // captured by reference outlives them, since the test joins `closer` before it ends.
        workers.push_back(std::async(std::launch::async, [&, t] {
            // Workers 0, 2 and 4 store through the first handle and 1 and 3 through the second;
            // each reads back through the other one, so a store must be visible there as soon as
            // it returns.
            auto& mine = *handles[t % 2];
            auto& other = *handles[(t + 1) % 2];
            for (int i = 0; i < per_thread; ++i) {
                auto const doc = document(id_of(t, i));
                mine.store(doc, "protocol", "plq");
                ASSERT_TRUE(other.contains(id_of(t, i), "protocol", "plq"));
                ASSERT_EQ(other.load({id_of(t, i)}, "protocol", "plq"), std::vector{doc.dump()});
                if (i % 2 == 1)
                    other.remove(id_of(t, i), "protocol", "plq");
            }
        }));
    }
    // Meanwhile the GUI thread asks too.
    std::thread closer([&] {
        // Waits for each worker in turn, so `writing` turns false only when none is left.
        for (auto& worker : workers)
            worker.get();
        writing = false;
    });
    // Only keeps a reader busy on the test's own thread; the answer does not matter, as it depends
    // on timing.
    while (writing)
        (void)handles[0]->contains(id_of(0, 0), "protocol", "plq");
    // A thread that is still joinable when destroyed ends the program, so the join comes before
    // the checks.
    closer.join();

    for (auto const& handle : handles) {
        // 5 workers with 40 documents each, half of them removed, leave 100.
        EXPECT_EQ(handle->load(max_count, "protocol", "plq", "last_user_modified").size(), threads * per_thread / 2);
        // Index 1 is odd and was removed; 38 is the last even index and stays, but only under the
        // scope it was stored in.
        EXPECT_FALSE(handle->contains(id_of(0, 1), "protocol", "plq"));
        EXPECT_TRUE(handle->contains(id_of(4, 38), "protocol", "plq"));
        EXPECT_FALSE(handle->contains(id_of(4, 38), "assay", "plq"));
    }
}

TEST_F(DatabaseTest, KeepsTheTextAsDumpedAndReplacesById)
{
    auto const database = open();
    // ordered_json keeps the keys as inserted, while json sorts them (alpha, common, zeta). Both
    // dumps must come back unchanged, so the store may not reorder or reformat a text.
    nlohmann::ordered_json ordered{{"derived_version", "2"}, {"zeta", 1}, {"common", {{"id", "a"}}}, {"alpha", 2}};
    nlohmann::json unordered{{"common", {{"id", "b"}}}, {"zeta", 1}, {"alpha", 2}};
    database->store(ordered, "protocol", "plq");
    database->store(unordered, "protocol", "plq");
    EXPECT_EQ(database->load({"a", "b"}, "protocol", "plq"), (std::vector{ordered.dump(), unordered.dump()}));

    // Has the id "a" again, so it takes the place of the first text and the collection still holds
    // two.
    auto const replacement = document("a", {}, "second");
    database->store(replacement, "protocol", "plq");
    EXPECT_EQ(database->load(max_count, "protocol", "plq", "last_user_modified"),
              (std::vector{replacement.dump(), unordered.dump()}));
}

TEST_F(DatabaseTest, FindsTheIdInCommonElseAtTheTopLevel)
{
    struct Case {
        char const* json;
        char const* id;
    };
    auto const database = open();
    // In the first case both places hold an id and the one in "common" wins; in the second
    // "common" is there but has no id, so the top level is used.
    for (auto const& [json, id] : {Case{R"({"common": {"id": "c1"}, "id": "top"})", "c1"},
                                   Case{R"({"common": {"name": "x"}, "id": "t1"})", "t1"},
                                   Case{R"({"id": "t2"})", "t2"}}) {
        database->store(nlohmann::ordered_json::parse(json), "assay", "mvx");
        EXPECT_TRUE(database->contains(id, "assay", "mvx")) << json;
    }
    // A number, an empty string and a document that is not an object give no usable id, and each
    // is refused.
    for (auto const* json : {R"({"common": {"id": 5}})", R"({"common": {"id": ""}})", R"(["id"])"})
        EXPECT_THROW(database->store(nlohmann::ordered_json::parse(json), "assay", "mvx"), std::invalid_argument)
            << json;
}

TEST_F(DatabaseTest, LoadsAllOrderedByLastUserModifiedAndIdsSkippingMissingOnes)
{
    auto const database = open();
    database->store(document("b", "2026-03-01T10:00:00.000000Z"), "assay", "plq");
    database->store(document("c", "2025-12-31T23:59:59.999999Z"), "assay", "plq");
    // One microsecond after "b", so sorting by id or by whole seconds would not give the expected
    // order.
    database->store(document("a", "2026-03-01T10:00:00.000001Z"), "assay", "plq");
    // Has no mark, and such documents come first in the order.
    database->store(document("n"), "assay", "plq");
    database->store(document("x", "2020-01-01T00:00:00.000000Z"), "assay", "mvx");

    auto const ids_of = [](std::vector<std::string> const& texts) {
        std::vector<std::string> ids;
        for (auto const& text : texts)
            ids.push_back(nlohmann::json::parse(text)["common"]["id"]);
        return ids;
    };
    EXPECT_EQ(ids_of(database->load(max_count, "assay", "plq", "last_user_modified")),
              (std::vector<std::string>{"n", "c", "b", "a"}));
    // The limit cuts the ordered result, so the two first by mark remain.
    EXPECT_EQ(ids_of(database->load(2, "assay", "plq", "last_user_modified")), (std::vector<std::string>{"n", "c"}));
    // "missing" does not exist and "x" belongs to another type; both are left out without an
    // error. By mark "c" would come before "a", so this load does not sort by it.
    EXPECT_EQ(ids_of(database->load({"a", "missing", "x", "c"}, "assay", "plq")), (std::vector<std::string>{"a", "c"}));
    // An unknown name for the order is refused with an exception, so text like this is never run
    // as SQL.
    EXPECT_THROW((void)database->load(max_count, "assay", "plq", "name; DROP TABLE documents"), std::invalid_argument);
}

// A collection comes out a batch at a time in the order of the plain load, all from one snapshot:
// a document stored while the batches are taken is not among them.
TEST_F(DatabaseTest, HandsTheCollectionOutInBatchesInLoadOrder)
{
    auto const database = open();
    // The letter gives the second of the mark: "a" gets 00 and "e" gets 04. Storing them out of
    // order keeps the order of storing from passing for the order by mark.
    for (auto const* id : {"d", "b", "e", "a", "c"})
        database->store(document(id, "2026-03-01T10:00:0" + std::to_string(id[0] - 'a') + ".000000Z"), "assay", "plq");

    std::vector<std::size_t> sizes;
    std::vector<std::string> ids;
    database->load_in_batches("assay", "plq", "last_user_modified", 2, [&](std::vector<std::string>& texts) {
        sizes.push_back(texts.size());
        for (auto const& text : texts)
            ids.push_back(nlohmann::json::parse(text)["common"]["id"]);
        // The mark of "z" sorts after all others, so if the read saw it, the last batch would hold
        // two texts instead of one.
        if (sizes.size() == 1)
            open()->store(document("z", "2026-03-01T10:00:09.000000Z"), "assay", "plq");
    });

    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 2, 1}));
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // Does nothing, since both calls below must be refused for their arguments: an unknown order
    // and a batch size of zero.
    auto const ignore = [](std::vector<std::string>&) {};
    EXPECT_THROW(database->load_in_batches("assay", "plq", "name", 2, ignore), std::invalid_argument);
    EXPECT_THROW(database->load_in_batches("assay", "plq", "last_user_modified", 0, ignore), std::invalid_argument);
}

TEST_F(DatabaseTest, ListenerHearsOtherHandlesButNotItsOwnWrites)
{
    auto const listening = open();
    auto const other = open();
    ReceivedIds received;
    auto const id = listening->add_documents_changed_listener("protocol", "plq", received.callback());
    EXPECT_NE(id, 0U);

    // Written through the listening handle itself, so it must not be reported; "elsewhere" below
    // is of another type and must not be either.
    listening->store(document("own"), "protocol", "plq");
    other->store(document("foreign"), "protocol", "plq");
    other->store(document("elsewhere"), "protocol", "mvx");
    // Waiting here makes sure the store was reported before the removal is made, so "foreign" is
    // expected twice.
    ASSERT_TRUE(received.wait_for("foreign"));
    other->remove("foreign", "protocol", "plq");
    other->store(document("last"), "protocol", "plq");
    // "last" is the final write, so the earlier ones have had their turn to be reported by the
    // time it arrives.
    ASSERT_TRUE(received.wait_for("last"));

    EXPECT_EQ(received.ids(), (std::vector<std::string>{"foreign", "foreign", "last"}));
    // Callbacks come on a thread other than the one that registered the listener.
    for (auto const thread : received.threads())
        EXPECT_NE(thread, std::this_thread::get_id());
    // `received` is destroyed before `listening`, and its callback holds a pointer to it, so the
    // listener goes first.
    listening->remove_documents_changed_listener(id);
}

TEST_F(DatabaseTest, RemovedListenerIsNeverCalledAgain)
{
    auto const listening = open();
    auto const other = open();
    ReceivedIds removed;
    ReceivedIds staying;
    auto const id = listening->add_documents_changed_listener("protocol", "plq", removed.callback());
    // Serves as the witness: once it has heard "two", the removed listener would have had its
    // chance to hear it.
    listening->add_documents_changed_listener("protocol", "plq", staying.callback());

    other->store(document("one"), "protocol", "plq");
    ASSERT_TRUE(removed.wait_for("one"));
    listening->remove_documents_changed_listener(id);
    other->store(document("two"), "protocol", "plq");
    ASSERT_TRUE(staying.wait_for("two"));

    EXPECT_EQ(removed.ids(), std::vector<std::string>{"one"});
}

TEST_F(DatabaseTest, RemovingAListenerWaitsForItsCallButNotFromInsideIt)
{
    auto const listening = open();
    auto const other = open();
    // The slow call lasts until the test opens its gate, after the removal has begun.
    std::promise<void> started;
    std::promise<void> gate;
    std::atomic_bool done = false;
    // std::function needs a callable that can be copied, which a plain future in the capture would
    // prevent; share() turns it into one that can.
    auto const slow = listening->add_documents_changed_listener("assay", "plq", [&, opened = gate.get_future().share()](auto const&) {
        // A promise can be set only once, so this test may write to assay/plq only once.
        started.set_value();
        opened.wait();
        done = true;
    });
    // Atomic because the test's thread assigns the id while the callback reads it on another
    // thread.
    std::atomic<std::uint64_t> self_id = 0;
    std::atomic_int self_calls = 0;
    self_id = listening->add_documents_changed_listener("assay", "mvx", [&](auto const&) {
        ++self_calls;
        // Removing a listener from inside its own call must not wait for that call to end, or it
        // would wait for itself forever.
        listening->remove_documents_changed_listener(self_id);
    });
    ReceivedIds staying;
    listening->add_documents_changed_listener("assay", "mvx", staying.callback());

    other->store(document("slow"), "assay", "plq");
    // The removal must start while the call is running, otherwise there would be nothing to wait
    // for.
    started.get_future().wait();
    std::promise<void> removing;
    auto removed = std::async(std::launch::async, [&] {
        removing.set_value();
        listening->remove_documents_changed_listener(slow);
        // Read straight after the removal returns; it is true only if the slow call had finished
        // by then.
        return done.load();
    });
    removing.get_future().wait();
    gate.set_value();
    EXPECT_TRUE(removed.get()) << "the removal returned before the call ended";

    // The first write makes the listener remove itself; the second must reach only `staying`, so
    // the count stays at 1.
    other->store(document("first"), "assay", "mvx");
    ASSERT_TRUE(staying.wait_for("first"));
    other->store(document("second"), "assay", "mvx");
    ASSERT_TRUE(staying.wait_for("second"));
    EXPECT_EQ(self_calls, 1);
}

TEST_F(DatabaseTest, RefusesForeignFoldersFilesAndNames)
{
    auto const database_folder = folder() / "docs.cblite2";
    auto const write = [](std::filesystem::path const& path, std::string const& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    };
    // Makes a sound SQLite file with a table of another layout, to tell a foreign file from a
    // damaged one.
    auto const foreign_sqlite = [&] {
        std::filesystem::create_directories(database_folder);
        sqlite3* db = nullptr;
        sqlite3_open((database_folder / "db.sqlite3").c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE kv_default(key TEXT, body BLOB)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    struct Case {
        std::string name;
        std::function<void()> prepare;
        // Part of the message expected after the common opening words, which name the database and
        // its folder.
        std::string reason;
        // What the caller tells the user.
        data::DatabaseFailure failure;
    };
    std::vector<Case> const cases{
        {"docs", [&] { std::filesystem::create_directories(database_folder / "Attachments"); },
         "the folder holds 'Attachments', which is not part of this database layout", data::DatabaseFailure::ForeignLayout},
        {"docs", [&] { write(database_folder / "db.sqlite3", std::string(4096, 'x')); }, "file is not a database",
         data::DatabaseFailure::Damaged},
        {"docs", foreign_sqlite, "the file belongs to another program or another database layout",
         data::DatabaseFailure::ForeignLayout},
        {"docs", [&] { write(database_folder, "plain file"); }, "is not a folder", data::DatabaseFailure::ForeignLayout},
        {"../escape", [] {}, "'../escape' is not a valid database name",
         data::DatabaseFailure::Other},
    };
    for (auto const& [name, prepare, reason, failure] : cases) {
        // The cases share one path, and one of them leaves a plain file there instead of a folder;
        // remove_all clears either.
        std::filesystem::remove_all(database_folder);
        prepare();
        // Zero stands for no database file before the attempt, and the size check further down is
        // then skipped.
        auto const before = std::filesystem::exists(database_folder / "db.sqlite3")
            ? std::filesystem::file_size(database_folder / "db.sqlite3")
            : 0;
        // A refused file leaves no connection open: SQLite holds as much memory as before.
        auto const held = sqlite3_memory_used();
        try {
            data::Database(name, {"Kivo", "1"}, folder());
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << reason;
        } catch (data::DatabaseError const& error) {
            EXPECT_EQ(error.failure(), failure) << reason;
            std::string const text = error.what();
            EXPECT_TRUE(text.starts_with("Could not open the database '" + name + "' in '" + folder().string() + "': "))
                << text;
            EXPECT_NE(text.find(reason), std::string::npos) << text;
        }
        if (before != 0) {
            // A refused file must not grow or shrink by the attempt to open it.
            EXPECT_EQ(std::filesystem::file_size(database_folder / "db.sqlite3"), before) << reason;
        }
        // The count covers the whole process, so the comparison holds only while no other
        // connection is in use during the test.
        EXPECT_EQ(sqlite3_memory_used(), held) << reason;
    }
}

// A database opened only to read reads what its writer stored (also what is still in the writer's
// log), writes nothing into its folder and refuses to write; a missing one is refused, not made.
TEST_F(DatabaseTest, OpenedOnlyToReadItReadsAndWritesNothing)
{
    // Stays open to the end of the test, so that the reader meets a database still in use by its
    // writer.
    auto const writer = open();
    writer->store(document("stored", "2026-01-01T00:00:00.000000Z"), "protocol", "plq");
    {
        auto const reader = data::Database::open_read_only("docs", folder());
        EXPECT_EQ(reader->load(max_count, "protocol", "plq", "last_user_modified").size(), 1U);
        EXPECT_THROW(reader->store(document("other", "2026-01-01T00:00:00.000000Z"), "protocol", "plq"),
                     std::runtime_error);
        // A different exception type from the refused store: logic_error here, runtime_error
        // there.
        EXPECT_THROW(reader->add_documents_changed_listener("protocol", "plq", [](auto const&) {}), std::logic_error);
        // The reader is not recorded as a modifier; only the writer's entry is there.
        EXPECT_EQ(reader->modifiers(), (std::vector<data::DatabaseModifier>{{"Kivo", "2026.9.3"}}));
    }

    EXPECT_THROW(data::Database::open_read_only("missing", folder()), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder() / "missing.cblite2"));
}

TEST_F(DatabaseTest, PrintsTheCountOfEachCollection)
{
    auto const database = open();
    database->store(document("p1"), "protocol", "plq");
    database->store(document("p2"), "protocol", "plq");
    database->store(document("a1"), "assay", "plq");
    kivo::test::LogCapture log;
    database->print_stats();
    // The collections are named in order of scope, then type, whatever the order of storing, and
    // the total is the sum of their counts.
    EXPECT_TRUE(log.contains("Database 'docs' in '" + (folder() / "docs.cblite2").string()
                             + "' holds 3 documents [assay/plq: 1, protocol/plq: 2]"))
        << testing::PrintToString(log.texts());
}

TEST_F(DatabaseTest, NamesEachCollectionThatHoldsDocumentsOnce)
{
    auto const database = open();
    EXPECT_TRUE(database->collections().empty());
    database->store(document("p1"), "protocol", "plq");
    database->store(document("p2"), "protocol", "plq");
    database->store(document("a1"), "assay", "mvx");
    // Stored and removed again, so assay/plq is left empty and must not be named.
    database->store(document("gone"), "assay", "plq");
    database->remove("gone", "assay", "plq");
    using Collections = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(database->collections(), (Collections{{"assay", "mvx"}, {"protocol", "plq"}}));
}

namespace {

// What is removed is cleared from the file, whatever the library's own default: a freed page that
// kept its rows would give a removed document back to a read of a damaged file's pages.
TEST_F(DatabaseTest, ARemovedDocumentLeavesNoTraceInTheFile)
{
    // Long, so that the row fills a good part of its page; the search below looks only for its
    // beginning, so a partly overwritten remnant is found too.
    std::string const marker = "removed-and-gone-" + std::string(3000, 'q');
    {
        // The handle must close before the file is read, so that what is still in the log reaches
        // the file itself.
        auto const database = open();
        database->store(document("kept"), "s", "t");
        database->store(document("removed", std::nullopt, marker), "s", "t");
        database->remove("removed", "s", "t");
    }
    std::ifstream in(folder() / "docs.cblite2" / "db.sqlite3", std::ios::binary);
    std::string const bytes(std::istreambuf_iterator<char>(in), {});

    // Shows that the bytes read do hold stored rows; without it, an empty or unread file would
    // pass the check below.
    EXPECT_NE(bytes.find("kept"), std::string::npos);
    EXPECT_EQ(bytes.find("removed-and-gone-"), std::string::npos);
}

} // namespace

// A list of large documents reads what its rows show, a summary kept beside each text, and none of
// the texts. A summary is only ever one of the text as it is: every write of the text drops it,
// whoever writes (a program that knows nothing of summaries too), and a summary that a list cut
// itself is kept only for a text nobody wrote since the list read it.

#include "foundation/data/database/database.h"

#include "database_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace data = osr::foundation::data;
using kivo::test::document;

namespace {

// Scope and type must match the row that layout_without_summaries inserts, or listed() would not
// find that row.
constexpr char const* listed_scope = "assay";
constexpr char const* listed_type = "mvx";

// The layout of the files written before summaries were kept, as such a file holds it.
constexpr char const* layout_without_summaries = R"(
PRAGMA journal_mode = WAL;
CREATE TABLE documents(scope TEXT NOT NULL, type TEXT NOT NULL, id TEXT NOT NULL, last_user_modified TEXT,
    body TEXT NOT NULL, UNIQUE(scope, type, id));
CREATE INDEX documents_by_last_user_modified ON documents(scope, type, last_user_modified, id);
CREATE TABLE changes(seq INTEGER PRIMARY KEY, scope TEXT NOT NULL, type TEXT NOT NULL, id TEXT NOT NULL,
    writer TEXT NOT NULL, at INTEGER NOT NULL);
CREATE TABLE modifiers(name TEXT NOT NULL, version TEXT NOT NULL, UNIQUE(name, version));
CREATE TABLE watermarks(key TEXT NOT NULL, scope TEXT NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL,
    PRIMARY KEY(key, scope, type));
PRAGMA application_id = 1263097423;
PRAGMA user_version = 1;
INSERT INTO documents VALUES('assay', 'mvx', 'old', '2026-01-01T00:00:00.000000Z',
    '{"derived_version":"1","common":{"id":"old","last_user_modified":"2026-01-01T00:00:00.000000Z"},"payload":"old"}');
)";

class DatabaseSummariesTest : public testing::Test {
protected:
    [[nodiscard]] std::filesystem::path folder() const { return dir_.path().toStdString(); }
    // Spells out the path that a Database named "docs" uses inside folder(), because run_sql and
    // the check for the "-wal" file go to the disk without a Database.
    [[nodiscard]] std::filesystem::path file() const { return folder() / "docs.cblite2" / "db.sqlite3"; }
    // Each call makes a new handle on the same file, so a test can play a second writer by calling
    // it again.
    [[nodiscard]] std::shared_ptr<data::Database> open() const
    {
        return std::make_shared<data::Database>("docs", data::DatabaseModifier{"Kivo", "2026.9.3"}, folder());
    }

    // What a list reads, by id: the summary ("summary: ...") or the whole text.
    static std::map<std::string, std::string> listed(data::Database& database)
    {
        std::map<std::string, std::string> read;
        // The callback may run several times for one list, so it adds to the map. Keying by id
        // leaves the order of the list unchecked here.
        database.load_listed_in_batches(listed_scope, listed_type, 2, [&read](std::vector<data::ListedText>& texts) {
            for (auto const& text : texts)
                read[text.id] = text.summary ? "summary: " + text.text : text.text;
        });
        return read;
    }

    // The summary is set by hand to words the document does not contain ("of first" for the
    // payload "first"), so a list shows plainly which of the two it read.
    static data::KeyedText with_summary(std::string const& id, std::string const& payload)
    {
        auto keyed = data::Database::keyed(document(id, "2026-01-01T00:00:00.000000Z", payload).dump());
        keyed.summary = "of " + payload;
        return keyed;
    }

    // Uses the same mark as with_summary, since the expectations compare whole dumped texts byte
    // for byte.
    static std::string text_of(std::string const& id, std::string const& payload)
    {
        return document(id, "2026-01-01T00:00:00.000000Z", payload).dump();
    }

public:
    // As another program would: through a connection of its own, knowing nothing of summaries.
    void run_sql(char const* sql) const
    {
        // The folder is not there yet when a test lays down its file before opening a Database.
        // The method is public because the cases call it through a reference to the base fixture,
        // which protected access would not allow from a test body.
        std::filesystem::create_directories(file().parent_path());
        sqlite3* db = nullptr;
        // A failed ASSERT returns from run_sql only; the calling test goes on.
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        // The message comes from SQLite's own allocator, so SQLite has to free it; after a success
        // it is null and this does nothing.
        sqlite3_free(message);
        sqlite3_close(db);
    }

private:
    // Deleted with the fixture, after the test body has ended and its local handles are gone.
    QTemporaryDir dir_;
};

} // namespace

TEST_F(DatabaseSummariesTest, ASummaryWrittenWithItsTextIsListedInsteadOfIt)
{
    auto const database = open();
    // One text with a summary and one without go into the same write, so the list has to choose
    // for each document.
    std::vector const texts{with_summary("a", "first"), data::Database::keyed(text_of("b", "second"))};
    database->write(texts, {}, listed_scope, listed_type);

    EXPECT_EQ(listed(*database),
              (std::map<std::string, std::string>{{"a", "summary: of first"}, {"b", text_of("b", "second")}}));
    // Loading by id still gives the whole text, even where the list shows the summary.
    EXPECT_EQ(database->load({"a"}, listed_scope, listed_type), std::vector{text_of("a", "first")});
}

TEST_F(DatabaseSummariesTest, EveryOtherWriteOfTheTextDropsItsSummary)
{
    // `run` makes the one write under test on a document "a" that has a summary; `listed` is what
    // a list must read afterwards, which is the new text whole.
    struct Case {
        char const* write;
        std::function<void(DatabaseSummariesTest const&, data::Database&)> run;
        std::map<std::string, std::string> listed;
    };
    std::vector<Case> const cases{
        {"stored text", [](auto const&, data::Database& database) { database.store_text(text_of("a", "new"), listed_scope, listed_type); },
         {{"a", text_of("a", "new")}}},
        {"stored document", [](auto const&, data::Database& database) { database.store(document("a", "2026-01-01T00:00:00.000000Z", "new"), listed_scope, listed_type); },
         {{"a", text_of("a", "new")}}},
        {"removed, then stored again",
         [](auto const&, data::Database& database) {
             // Removing and storing the same id must not bring the old summary back with it.
             database.remove("a", listed_scope, listed_type);
             database.store_text(text_of("a", "again"), listed_scope, listed_type);
         },
         {{"a", text_of("a", "again")}}},
        {"written by a program that keeps no summaries",
         [](DatabaseSummariesTest const& test, data::Database&) {
             // Changes only the body column, as a program unaware of summaries would. "first"
             // occurs only in the payload, so the result equals text_of("a", "other") exactly.
             test.run_sql("UPDATE documents SET body = replace(body, 'first', 'other') WHERE id = 'a'");
         },
         {{"a", text_of("a", "other")}}},
    };
    for (auto const& one : cases) {
        SCOPED_TRACE(one.write);
        auto const database = open();
        std::vector const texts{with_summary("a", "first")};
        database->write(texts, {}, listed_scope, listed_type);
        one.run(*this, *database);
        EXPECT_EQ(listed(*database), one.listed);
        // The cases share one file, so each leaves it without "a" for the next to start from.
        database->remove("a", listed_scope, listed_type);
    }
}

TEST_F(DatabaseSummariesTest, AFilledSummaryIsKeptUnlessItsTextWasWrittenSinceTheListReadIt)
{
    auto const database = open();
    database->store_text(text_of("a", "first"), listed_scope, listed_type);
    database->store_text(text_of("b", "second"), listed_scope, listed_type);
    // Holds only an id and the cut text, nothing that tells which state of the text it was cut
    // from; the fill goes through the same handle that made the list.
    std::vector<data::FoundSummary> found;
    database->load_listed_in_batches(listed_scope, listed_type, 10, [&found](std::vector<data::ListedText>& texts) {
        for (auto const& text : texts) {
            EXPECT_FALSE(text.summary);
            found.push_back({text.id, "cut of " + text.id});
        }
    });
    // A second handle writes "b" between the list and the fill, so the summary cut from "second"
    // no longer fits its text.
    open()->store_text(text_of("b", "written meanwhile"), listed_scope, listed_type);
    database->fill_summaries(found, listed_scope, listed_type);

    // The fill is decided document by document: "a" keeps its summary, while "b" is listed whole
    // with the newer text.
    EXPECT_EQ(listed(*database),
              (std::map<std::string, std::string>{{"a", "summary: cut of a"}, {"b", text_of("b", "written meanwhile")}}));
}

// A fill that never came (the process ended) leaves every document listed whole, its text as it
// was; the next list's fill keeps them.
TEST_F(DatabaseSummariesTest, AFillThatNeverCameLosesNothing)
{
    // The temporary handles here and in the next line close at the end of their statements,
    // standing for a process that ended before it filled anything.
    open()->store_text(text_of("a", "first"), listed_scope, listed_type);
    EXPECT_EQ(listed(*open()), (std::map<std::string, std::string>{{"a", text_of("a", "first")}}));

    auto const database = open();
    // Lists again through the handle that then fills.
    EXPECT_EQ(listed(*database), (std::map<std::string, std::string>{{"a", text_of("a", "first")}}));
    std::vector<data::FoundSummary> const found{{"a", "cut"}};
    database->fill_summaries(found, listed_scope, listed_type);
    EXPECT_EQ(listed(*database), (std::map<std::string, std::string>{{"a", "summary: cut"}}));
    EXPECT_EQ(database->load({"a"}, listed_scope, listed_type), std::vector{text_of("a", "first")});
}

TEST_F(DatabaseSummariesTest, AFileWithoutSummariesIsListedWholeAndGetsThemOnceWrittenTo)
{
    // Must run before any Database opens the folder, so that the file found there has the old
    // layout.
    run_sql(layout_without_summaries);
    // Has to stay byte for byte the body inserted by layout_without_summaries.
    auto const old_text = R"({"derived_version":"1","common":{"id":"old","last_user_modified":"2026-01-01T00:00:00.000000Z"},"payload":"old"})";

    auto const reader = data::Database::open_read_only("docs", folder());
    EXPECT_EQ(listed(*reader), (std::map<std::string, std::string>{{"old", old_text}}));
    std::vector<data::FoundSummary> const found{{"old", "cut"}};
    // On a read-only handle the fill neither throws nor changes what is listed.
    reader->fill_summaries(found, listed_scope, listed_type);
    EXPECT_EQ(listed(*reader), (std::map<std::string, std::string>{{"old", old_text}}));

    // Opening for writing keeps the old document and invents no summary for it; only the fill
    // below adds one.
    auto const writer = open();
    EXPECT_EQ(listed(*writer), (std::map<std::string, std::string>{{"old", old_text}}));
    writer->fill_summaries(found, listed_scope, listed_type);
    EXPECT_EQ(listed(*writer), (std::map<std::string, std::string>{{"old", "summary: cut"}}));
}

TEST_F(DatabaseSummariesTest, AClosedHandleLeavesEveryWriteInTheFileAndRefusesMore)
{
    auto const database = open();
    std::vector const texts{with_summary("a", "first")};
    database->write(texts, {}, listed_scope, listed_type);
    database->close();

    // After close() both a write and a read throw, instead of opening the file again.
    EXPECT_THROW(database->store_text(text_of("b", "second"), listed_scope, listed_type), std::runtime_error);
    EXPECT_THROW(static_cast<void>(database->load({"a"}, listed_scope, listed_type)), std::runtime_error);
    // SQLite removes the write-ahead log when the last connection closes cleanly, so its absence
    // shows that the connection is gone and its writes are in the main file.
    EXPECT_FALSE(std::filesystem::exists(file().string() + "-wal"));
    EXPECT_EQ(listed(*data::Database::open_read_only("docs", folder())),
              (std::map<std::string, std::string>{{"a", "summary: of first"}}));
}

#include "data/database/application_database.h"
#include "data/database/carry_notice.h"
#include "data/database/integrity_check.h"

#include "file_bytes.h"
#include "folder_contents.h"
#include "full_file_disk.h"
#include "log_capture.h"
#include "wait_for.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_check.h"
#include "foundation/data/database/database_modifier.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

osr::foundation::data::DatabaseModifier const test_modifier{"Kivo", "test"};
constexpr auto max_count = std::numeric_limits<std::uint64_t>::max();

void write_file(fs::path const& path, std::string const& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

fs::path sqlite_file(fs::path const& directory)
{
    return directory / "kivo_db.cblite2" / "db.sqlite3";
}

// A closed database of 200 documents of 2 KB in `directory`.
void write_closed_database(fs::path const& directory)
{
    osr::foundation::data::Database database("kivo_db", test_modifier, directory);
    for (int index = 0; index < 200; ++index)
        database.store(nlohmann::json{{"id", std::to_string(index)}, {"text", std::string(2000, 'x')}}, "s", "t");
}

// A real database cut short: its header is intact, its pages are not.
void write_truncated_database(fs::path const& directory)
{
    write_closed_database(directory);
    auto const bytes = kivo::test::file_bytes(sqlite_file(directory));
    write_file(sqlite_file(directory), bytes.substr(0, bytes.size() / 3));
}

// The database as a process leaves it that ends without closing it, with 100 documents in its
// write-ahead log only, and 16 bytes of the log damaged at `offset` (from its end, when negative):
// SQLite would drop the documents committed from there on.
void write_database_with_damaged_log(fs::path const& directory, std::intmax_t offset)
{
    QTemporaryDir scratch;
    fs::path const open_folder(scratch.path().toStdString());
    osr::foundation::data::Database database("kivo_db", test_modifier, open_folder);
    for (int index = 0; index < 100; ++index)
        database.store(nlohmann::json{{"id", std::to_string(index)}, {"text", "in the log only"}}, "s", "t");
    fs::copy(open_folder / "kivo_db.cblite2", directory / "kivo_db.cblite2", fs::copy_options::recursive);
    auto log = sqlite_file(directory);
    log += "-wal";
    auto const at = offset >= 0 ? static_cast<std::uintmax_t>(offset) : fs::file_size(log) / 2;
    kivo::test::overwrite_bytes(log, at, std::string(16, '\xEE'));
}

// A closed database whose pages in the middle are overwritten: its header and schema hold.
void write_database_with_damaged_pages(fs::path const& directory)
{
    write_closed_database(directory);
    auto const file = sqlite_file(directory);
    kivo::test::overwrite_bytes(file, fs::file_size(file) / 2, std::string(8192, '\x55'));
}

// The middle leaf page of the file's tree `tree` overwritten, found as SQLite's page statistics
// find it: the header, the schema and every other tree hold.
void damage_leaf_of(fs::path const& directory, char const* tree)
{
    write_closed_database(directory);
    auto const file = sqlite_file(directory);
    sqlite3* db = nullptr;
    std::vector<std::int64_t> pages;
    std::int64_t page_size = 0;
    // Immutable: the read leaves nothing beside the file.
    auto const uri = "file:" + file.string() + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT pageno, pgsize FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY pageno",
                           -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, tree, -1, SQLITE_STATIC);
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            pages.push_back(sqlite3_column_int64(statement, 0));
            page_size = sqlite3_column_int64(statement, 1);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    ASSERT_FALSE(pages.empty()) << tree;
    kivo::test::overwrite_bytes(file, static_cast<std::uintmax_t>((pages[pages.size() / 2] - 1) * page_size),
                                std::string(static_cast<std::size_t>(page_size), '\x55'));
}

struct Damage {
    std::string kind;
    // Whether documents of it can still be read.
    bool readable;
    friend void PrintTo(Damage const& damage, std::ostream* os) { *os << damage.kind; }
};

class DamagedDatabase : public testing::TestWithParam<Damage> {};

// A damaged database is moved aside whole, byte for byte, and the run goes on with a new one that
// holds what could still be read of it.
TEST_P(DamagedDatabase, IsMovedAsideAndANewOneStarts)
{
    QTemporaryDir dir;
    fs::path const directory(dir.path().toStdString());
    auto const& kind = GetParam().kind;
    if (kind == "truncated")
        write_truncated_database(directory);
    else if (kind == "damaged log header")
        write_database_with_damaged_log(directory, 8);
    else if (kind == "damaged log frame")
        write_database_with_damaged_log(directory, -1);
    else if (kind == "zero bytes")
        write_file(sqlite_file(directory), "");
    else if (kind == "folder in the file's place")
        fs::create_directories(sqlite_file(directory));
    // The start's count of the documents reads this index whole.
    else if (kind == "damaged index the count reads")
        damage_leaf_of(directory, "sqlite_autoindex_documents_1");
    // Opening to write reads the log of changes, which nothing before it reads.
    else if (kind == "damage met while opening")
        damage_leaf_of(directory, "changes");
    else
        write_file(sqlite_file(directory), "this is not a database, only text in its place\n");
    auto const before = kivo::test::folder_contents(directory / "kivo_db.cblite2");
    kivo::test::LogCapture const log;

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    // What could still be read of it is in the new one.
    auto const carried = opened->database->load(max_count, "s", "t", "last_user_modified");
    EXPECT_EQ(carried.size(), opened->carried.documents);
    EXPECT_EQ(opened->carried.documents > 0, GetParam().readable);
    opened->database->store(nlohmann::json{{"id", "fresh"}}, "s", "t");
    EXPECT_TRUE(opened->database->contains("fresh", "s", "t"));
    std::vector<fs::path> kept;
    for (auto const& entry : fs::directory_iterator(directory))
        if (entry.path().filename().string().starts_with("kivo_db.damaged-"))
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(opened->damaged_kept_at, kept.front());
    EXPECT_TRUE(kept.front().filename().string().ends_with(".cblite2"));
    EXPECT_EQ(kivo::test::folder_contents(kept.front()), before);
    EXPECT_TRUE(std::ranges::any_of(log.texts(), [&](std::string const& text) {
        return text.find("is damaged; it was moved to '" + kept.front().string() + "'") != std::string::npos;
    }));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDatabase,
                         testing::Values(Damage{"garbage", false}, Damage{"truncated", true},
                                         Damage{"damaged log header", true}, Damage{"damaged log frame", true},
                                         Damage{"zero bytes", false}, Damage{"folder in the file's place", false},
                                         // The table's intact pages hold every document all the same.
                                         Damage{"damaged index the count reads", true},
                                         Damage{"damage met while opening", true}));

// Damage that only a read of every page finds is not looked for before the window: the database
// opens as it is, the check of every page runs beside the application, notes what it found, and
// the next start moves the database aside as it is.
TEST(ApplicationDatabase, DamagedPagesAreFoundBesideTheRunAndTheNextStartSetsTheDatabaseAside)
{
    QTemporaryDir dir;
    fs::path const directory(dir.path().toStdString());
    write_database_with_damaged_pages(directory);
    kivo::test::LogCapture const log;
    {
        auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);
        ASSERT_TRUE(opened.has_value()) << opened.error();
        EXPECT_TRUE(opened->damaged_kept_at.empty());

        std::optional<osr::foundation::data::DatabaseCheckResult> checked;
        data::database::IntegrityCheck check(data::database::DataFolder(directory), [&](auto const& result) { checked = result; });
        check.start();
        ASSERT_TRUE(kivo::test::wait_for([&] { return checked.has_value(); }, 60'000));
        EXPECT_EQ(checked->state, osr::foundation::data::DatabaseCheck::Damaged);
    }
    auto const before = kivo::test::folder_contents(directory / "kivo_db.cblite2");

    auto next = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(next.has_value()) << next.error();
    ASSERT_FALSE(next->damaged_kept_at.empty());
    EXPECT_EQ(kivo::test::folder_contents(next->damaged_kept_at), before);
    // The documents the lists read before are in the new database; those on the damaged pages are
    // counted, and only in the kept one.
    EXPECT_GT(next->carried.left_behind, 0U);
    EXPECT_EQ(next->carried.documents + next->carried.left_behind, 200U);
    EXPECT_EQ(next->database->load(max_count, "s", "t", "last_user_modified").size(), next->carried.documents);
    EXPECT_TRUE(next->database->contains("0", "s", "t"));
    EXPECT_TRUE(std::ranges::any_of(log.texts(), [](std::string const& text) {
        return text.starts_with("The database was found damaged because an earlier run found it damaged: ");
    }));
    // The note has done its work: once the user has seen what was told, the start after opens the
    // new database as it is.
    next = std::unexpected(std::string());
    data::database::forget_carry_notice(data::database::DataFolder(directory));
    EXPECT_TRUE(data::database::open_application_database(data::database::DataFolder(directory), test_modifier)->damaged_kept_at.empty());
}

// What stands beside the database where a note of Kivo's goes (a damage found, a carry unfinished,
// a carry told) never stops a start, whatever it is: only a note's first bytes are read, and
// something other than a file is kept, out of the way of a note that must be written.
struct NoteCase {
    char const* name;
    char const* note;
    // What is in the note's place: a folder, or a file of `size` bytes of `byte`.
    bool folder;
    std::size_t size;
    char byte;
    friend void PrintTo(NoteCase const& c, std::ostream* os) { *os << c.name; }
};

class NoteOfAnyShape : public testing::TestWithParam<NoteCase> {};

void put_in_place(fs::path const& path, NoteCase const& shape)
{
    if (shape.folder) {
        fs::create_directories(path / "inside");
        return;
    }
    write_file(path, std::string(shape.size, shape.byte));
}

TEST_P(NoteOfAnyShape, NeverStopsAStart)
{
    QTemporaryDir dir;
    fs::path const directory(dir.path().toStdString());
    write_closed_database(directory);
    put_in_place(directory / (std::string("kivo_db.") + GetParam().note), GetParam());
    kivo::test::LogCapture const log;

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    EXPECT_EQ(opened->database->load(max_count, "s", "t", "last_user_modified").size(), 200U);
    for (auto const& text : log.texts())
        EXPECT_LT(text.size(), 2000U) << "a note is never logged whole";
}

// A damaged database whose carry must be marked where a folder stands in the mark's place.
TEST(ApplicationDatabase, ACarryIsMarkedWhereAFolderStoodInTheMarksPlace)
{
    QTemporaryDir dir;
    fs::path const directory(dir.path().toStdString());
    write_closed_database(directory);
    write_file(directory / "kivo_db.damage-found", "a test says so");
    fs::create_directories(directory / "kivo_db.carry-unfinished" / "inside");

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    EXPECT_FALSE(opened->damaged_kept_at.empty());
    EXPECT_EQ(opened->carried.documents, 200U);
    EXPECT_TRUE(fs::exists(directory / "kivo_db.carry-unfinished.not-a-note" / "inside"));
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteOfAnyShape,
    testing::Values(NoteCase{"damage_note_folder", "damage-found", true, 0, 0},
                    NoteCase{"damage_note_of_50_MB", "damage-found", false, 50U << 20, 'x'},
                    NoteCase{"damage_note_of_nul_bytes", "damage-found", false, 600, '\0'},
                    NoteCase{"carry_mark_folder", "carry-unfinished", true, 0, 0},
                    NoteCase{"carry_mark_of_50_MB", "carry-unfinished", false, 50U << 20, '\n'},
                    NoteCase{"carry_mark_of_garbage", "carry-unfinished", false, 300, '\x9c'},
                    NoteCase{"carry_notice_folder", "carry-told", true, 0, 0},
                    NoteCase{"carry_notice_of_garbage", "carry-told", false, 300, '\x9c'}),
    [](auto const& info) { return std::string(info.param.name); });

// A sound database stays where it is, with its documents.
TEST(ApplicationDatabase, ASoundDatabaseIsOpenedAsItIs)
{
    QTemporaryDir dir;
    fs::path const directory(dir.path().toStdString());
    osr::foundation::data::Database("kivo_db", test_modifier, directory).store(nlohmann::json{{"id", "kept"}}, "s", "t");

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(opened->database->contains("kept", "s", "t"));
    EXPECT_TRUE(opened->damaged_kept_at.empty());
    EXPECT_EQ(kivo::test::entries_of(directory), (std::vector<std::string>{"kivo_db.cblite2"}));
}

// The data folder is held by one run at a time, made when missing and left as it is: no file stands
// for the lock. Once the run lets go, the next takes it; a folder that cannot be held is told by
// its name.
TEST(ApplicationDatabase, TheDataFolderIsHeldByOneRunAtATime)
{
    QTemporaryDir dir;
    fs::path const directory = fs::path(dir.path().toStdString()) / "Kivo";
    {
        auto const held = data::database::lock_data_folder(data::database::DataFolder(directory));
        ASSERT_TRUE(held.has_value()) << held.error();
        ASSERT_TRUE(held->has_value());
        auto const second = data::database::lock_data_folder(data::database::DataFolder(directory));
        ASSERT_TRUE(second.has_value()) << second.error();
        EXPECT_FALSE(second->has_value());
        EXPECT_TRUE(kivo::test::entries_of(directory).empty());
    }
    auto const next = data::database::lock_data_folder(data::database::DataFolder(directory));
    ASSERT_TRUE(next.has_value()) << next.error();
    EXPECT_TRUE(next->has_value());

    write_file(fs::path(dir.path().toStdString()) / "a file", "in the way");
    auto const in_the_way = data::database::lock_data_folder(
        data::database::DataFolder(fs::path(dir.path().toStdString()) / "a file"));
    ASSERT_FALSE(in_the_way.has_value());
    // Untranslated here: the id stands for the text.
    EXPECT_EQ(in_the_way.error(), "database-cannot-open");
}

// A database that cannot be opened at all is an error with its reason, not an abort, and
// nothing is moved.
TEST(ApplicationDatabase, ADatabaseThatCannotBeOpenedIsAnErrorWithItsReason)
{
    QTemporaryDir dir;
    fs::path const directory(dir.path().toStdString());
    // A file where the database's folder must go: no folder can be made (as on read-only media).
    write_file(directory / "kivo_db.cblite2", "in the way");
    kivo::test::LogCapture const log;

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_FALSE(opened.has_value());
    // Untranslated here: the id stands for the text. What stands in the folder's place is no
    // folder of ours.
    EXPECT_EQ(opened.error(), "database-cannot-open-foreign");
    EXPECT_EQ(kivo::test::entries_of(directory), (std::vector<std::string>{"kivo_db.cblite2"}));
    EXPECT_TRUE(std::ranges::any_of(log.texts(), [&](std::string const& text) {
        return text.find("in '" + directory.string() + "' cannot be opened") != std::string::npos
            && text.find("is not a folder") != std::string::npos;
    }));
}

// A disk that takes no more, with a database on it, is told as a full disk, not as an error of
// input and output; the log keeps SQLite's words. Nothing is moved.
TEST(ApplicationDatabase, AFullDiskIsToldAsAFullDisk)
{
    QTemporaryDir dir;
    fs::path const directory(dir.path().toStdString());
    write_closed_database(directory);
    kivo::test::LogCapture const log;
    std::expected<data::database::OpenedDatabase, std::string> opened;
    {
        kivo::test::FullFileDisk const full(1024);
        // A newer version records itself: the open writes.
        opened = data::database::open_application_database(data::database::DataFolder(directory), {"Kivo", "newer"});
    }

    ASSERT_FALSE(opened.has_value());
    EXPECT_EQ(opened.error(), "database-cannot-open-disk-full");
    EXPECT_EQ(kivo::test::entries_of(directory), (std::vector<std::string>{"kivo_db.cblite2"}));
    EXPECT_TRUE(std::ranges::any_of(log.texts(), [&](std::string const& text) {
        return text.find("in '" + directory.string() + "' cannot be opened") != std::string::npos;
    }));
}

} // namespace

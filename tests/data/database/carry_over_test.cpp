// The carry of a damaged database's documents into a new one: a carry cut short at any step is
// finished by the next open, and what could not be carried is counted.

#include "data/database/application_database.h"
#include "data/database/carry_mark.h"

#include "file_bytes.h"
#include "folder_contents.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_modifier.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Apart from the other tests of the unit build.
namespace carry_over_test {
namespace {

osr::foundation::data::DatabaseModifier const test_modifier{"Kivo", "test"};
constexpr auto max_count = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t count = 300;

fs::path sqlite_file_in(fs::path const& folder)
{
    return folder / "db.sqlite3";
}

std::string text_of(std::size_t index)
{
    return nlohmann::json{{"id", std::to_string(index)}, {"text", std::string(2000, 'x')}}.dump();
}

// A closed database of `count` documents of 2 KB in the collection protocol/mvx.
void write_documents(fs::path const& directory)
{
    osr::foundation::data::Database database("kivo_db", test_modifier, directory);
    std::vector<osr::foundation::data::KeyedText> texts;
    for (std::size_t index = 0; index < count; ++index)
        texts.push_back(osr::foundation::data::Database::keyed(text_of(index)));
    database.write(texts, {}, "protocol", "mvx");
}

void note_damage(fs::path const& directory)
{
    std::ofstream(directory / "kivo_db.damage-found") << "a test says so";
}

std::size_t documents_of(osr::foundation::data::Database const& database)
{
    return database.load(max_count, "protocol", "mvx", "last_user_modified").size();
}

std::vector<std::string> entries_of(fs::path const& directory)
{
    std::vector<std::string> names;
    for (auto const& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Where a start that set the database aside was killed, as the folder shows it after.
enum class KilledAt {
    MarkCutShort,   // while the mark was written: the damage note is all that holds
    Marked,         // with the mark on the disk, before the damage note went and the folder moved
    Moved,          // with the folder moved, before the new database was made
    ScratchCopied,  // with the new database made and the scratch copy half written
    PartCarried,    // with a third of the documents carried
};

struct KillCase {
    char const* name;
    KilledAt at;
    friend void PrintTo(KillCase const& c, std::ostream* os) { *os << c.name; }
};

class CutShortCarry : public testing::TestWithParam<KillCase> {};

// The folder as the kill left it, for a database noted damaged by an earlier run.
void leave_as_killed(fs::path const& directory, KilledAt at, fs::path const& kept)
{
    note_damage(directory);
    if (at == KilledAt::MarkCutShort) {
        std::ofstream(directory / "kivo_db.carry-unfinished") << kept.filename().string().substr(0, 10);
        return;
    }
    data::database::mark_carry("kivo_db", directory, kept);
    if (at == KilledAt::Marked)
        return;
    fs::remove(directory / "kivo_db.damage-found");
    fs::rename(directory / "kivo_db.cblite2", kept);
    if (at == KilledAt::Moved)
        return;
    osr::foundation::data::Database fresh("kivo_db", test_modifier, directory);
    if (at == KilledAt::ScratchCopied) {
        fs::create_directories(directory / "kivo_db.carrying-Ab12Cd" / "kivo_db.cblite2");
        std::ofstream(directory / "kivo_db.carrying-Ab12Cd" / "kivo_db.cblite2" / "db.sqlite3") << "half";
        return;
    }
    std::vector<osr::foundation::data::KeyedText> texts;
    for (std::size_t index = 0; index < count / 3; ++index)
        texts.push_back(osr::foundation::data::Database::keyed(nlohmann::json{{"id", std::to_string(index)}}.dump()));
    fresh.write(texts, {}, "protocol", "mvx");
}

// The next open finishes the carry: every document once in the new database, the damaged one kept
// as it was, told as a fresh carry, and nothing of the carry left beside them.
TEST_P(CutShortCarry, IsFinishedByTheNextOpen)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    write_documents(directory);
    auto const before = kivo::test::folder_contents(directory / "kivo_db.cblite2");
    auto const kept = directory / "kivo_db.damaged-20270101T000000Z.cblite2";
    leave_as_killed(directory, GetParam().at, kept);

    auto const opened = data::database::open_application_database("kivo_db", test_modifier, directory);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    if (GetParam().at != KilledAt::MarkCutShort)
        EXPECT_EQ(opened->damaged_kept_at, kept);
    EXPECT_EQ(kivo::test::folder_contents(opened->damaged_kept_at), before);
    EXPECT_EQ(opened->carried.documents, count);
    EXPECT_EQ(opened->carried.left_behind, 0U);
    EXPECT_FALSE(opened->carried.uncounted);
    EXPECT_EQ(documents_of(*opened->database), count);
    EXPECT_EQ(opened->database->load({"0"}, "protocol", "mvx"), std::vector<std::string>{text_of(0)});
    EXPECT_EQ(entries_of(directory),
              (std::vector<std::string>{"kivo_db.cblite2", opened->damaged_kept_at.filename().string()}));
}

INSTANTIATE_TEST_SUITE_P(Kills, CutShortCarry,
                         testing::Values(KillCase{"mark_cut_short", KilledAt::MarkCutShort},
                                         KillCase{"marked", KilledAt::Marked}, KillCase{"moved", KilledAt::Moved},
                                         KillCase{"scratch_copied", KilledAt::ScratchCopied},
                                         KillCase{"part_carried", KilledAt::PartCarried}),
                         [](auto const& info) { return std::string(info.param.name); });

// A finished carry leaves no mark: the start after opens the new database as it is.
TEST(CarryOver, AFinishedCarryIsNotCarriedAgain)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    write_documents(directory);
    note_damage(directory);
    ASSERT_FALSE(data::database::open_application_database("kivo_db", test_modifier, directory)->damaged_kept_at.empty());

    auto const next = data::database::open_application_database("kivo_db", test_modifier, directory);

    ASSERT_TRUE(next.has_value()) << next.error();
    EXPECT_TRUE(next->damaged_kept_at.empty());
    EXPECT_EQ(entries_of(directory).size(), 2U);
}

// A disk that fills part-way through the carry: the new database takes 1,000 documents, then no
// more. The 500 assays go first, then the protocols in batches of 200, each written whole or not
// at all: 900 are carried. Those the damaged file holds but the new one does not are counted, in
// every collection.
TEST(CarryOver, ADiskFillingDuringTheCarryLeavesTheRestCounted)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    fs::path const damaged = directory / "damaged";
    {
        osr::foundation::data::Database source("kivo_db", test_modifier, damaged);
        for (auto const* scope : {"protocol", "assay"}) {
            std::vector<osr::foundation::data::KeyedText> texts;
            for (std::size_t index = 0; index < (scope == std::string("protocol") ? 1500U : 500U); ++index)
                texts.push_back(osr::foundation::data::Database::keyed(
                    nlohmann::json{{"id", scope + std::to_string(index)}, {"text", std::string(500, 'x')}}.dump()));
            source.write(texts, {}, scope, "mvx");
        }
    }
    osr::foundation::data::Database into("kivo_db", test_modifier, directory);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(sqlite_file_in(directory / "kivo_db.cblite2").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, R"(
        CREATE TRIGGER full_after_1000 BEFORE INSERT ON documents WHEN (SELECT count(*) FROM documents) >= 1000
        BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto const carried = data::database::carry_readable_documents("kivo_db", damaged / "kivo_db.cblite2", into);

    std::cout << "A disk full after 1000 documents: " << carried.documents << " carried, " << carried.left_behind
              << " left behind" << std::endl;
    EXPECT_EQ(carried.documents, 900U);
    EXPECT_EQ(carried.left_behind, 1100U);
    EXPECT_FALSE(carried.uncounted);
    EXPECT_FALSE(fs::exists(directory / "kivo_db.carry-unfinished"));
}

// What damage to a file took of its documents: those it holds no more, and those that are still
// in it but can no longer be read.
struct Taken {
    std::size_t lost = 0;
    std::size_t unreadable = 0;
};

struct Damage {
    char const* name;
    // Damages the file of the closed database of `count` documents in the folder.
    Taken (*damage)(fs::path const& folder);
    friend void PrintTo(Damage const& d, std::ostream* os) { *os << d.name; }
};

struct LeafPage {
    std::int64_t number;
    std::int64_t size;
    std::size_t documents;
};

// The leaf pages of the documents' table, in the order of their numbers.
std::vector<LeafPage> leaf_pages(fs::path const& folder)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(sqlite_file_in(folder).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT pageno, pgsize, ncell FROM dbstat WHERE name = 'documents' AND pagetype = 'leaf' ORDER BY pageno",
        -1, &statement, nullptr);
    std::vector<LeafPage> pages;
    while (sqlite3_step(statement) == SQLITE_ROW)
        pages.push_back({sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1),
                         static_cast<std::size_t>(sqlite3_column_int64(statement, 2))});
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return pages;
}

Taken damage_header(fs::path const& folder)
{
    kivo::test::overwrite_bytes(sqlite_file_in(folder), 0, std::string(100, '\x5A'));
    return {};
}

Taken damage_header_and_a_page(fs::path const& folder)
{
    auto const page = leaf_pages(folder).at(40);
    kivo::test::overwrite_bytes(sqlite_file_in(folder), static_cast<std::uintmax_t>((page.number - 1) * page.size),
                                std::string(static_cast<std::size_t>(page.size), '\x55'));
    damage_header(folder);
    return {.unreadable = page.documents};
}

Taken cut_in_half(fs::path const& folder)
{
    auto const file = sqlite_file_in(folder);
    auto const pages = leaf_pages(folder);
    auto const kept_pages = static_cast<std::int64_t>(fs::file_size(file)) / pages.front().size / 2;
    fs::resize_file(file, static_cast<std::uintmax_t>(kept_pages * pages.front().size));
    Taken taken;
    for (auto const& page : pages)
        taken.lost += page.number > kept_pages ? page.documents : 0;
    return taken;
}

class DamagedKeptFile : public testing::TestWithParam<Damage> {};

// Every document on an intact page is carried, and those still in the file but unreadable are
// counted.
TEST_P(DamagedKeptFile, IsCarriedAsFarAsItCanBeReadAndTheRestCounted)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    write_documents(directory);
    auto const taken = GetParam().damage(directory / "kivo_db.cblite2");

    auto const opened = data::database::open_application_database("kivo_db", test_modifier, directory);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    std::cout << GetParam().name << ": " << taken.lost << " lost, " << opened->carried.documents << " carried, "
              << opened->carried.left_behind << " left behind" << std::endl;
    EXPECT_EQ(opened->carried.documents, count - taken.lost - taken.unreadable);
    EXPECT_EQ(opened->carried.left_behind, taken.unreadable);
    EXPECT_FALSE(opened->carried.uncounted);
    EXPECT_EQ(documents_of(*opened->database), opened->carried.documents);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedKeptFile,
                         testing::Values(Damage{"damaged_header", &damage_header},
                                         Damage{"damaged_header_and_page", &damage_header_and_a_page},
                                         Damage{"cut_in_half", &cut_in_half}),
                         [](auto const& info) { return std::string(info.param.name); });

// Documents in the write-ahead log only, whose header is damaged: SQLite drops the whole log, and
// the documents its frames hold are counted.
TEST(CarryOver, DocumentsOnlyInALogWithADamagedHeaderAreCounted)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    {
        // Copied while the database is open: the documents are in its log only.
        QTemporaryDir const scratch;
        osr::foundation::data::Database database("kivo_db", test_modifier, scratch.path().toStdString());
        for (int index = 0; index < 100; ++index)
            database.store(nlohmann::json{{"id", std::to_string(index)}, {"text", "in the log only"}}, "protocol", "mvx");
        fs::copy(fs::path(scratch.path().toStdString()) / "kivo_db.cblite2", directory / "kivo_db.cblite2",
                 fs::copy_options::recursive);
    }
    auto log = sqlite_file_in(directory / "kivo_db.cblite2");
    log += "-wal";
    kivo::test::overwrite_bytes(log, 8, std::string(16, '\xEE'));

    auto const opened = data::database::open_application_database("kivo_db", test_modifier, directory);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    EXPECT_EQ(opened->carried.documents, 0U);
    EXPECT_EQ(opened->carried.left_behind, 100U);
    EXPECT_FALSE(opened->carried.uncounted);
}

} // namespace
} // namespace carry_over_test

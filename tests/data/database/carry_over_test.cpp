// The carry of a damaged database's documents into a new one: a carry cut short at any step is
// finished by the next open, and what could not be carried is counted.

#include "data/database/application_database.h"
#include "data/database/carry_mark.h"
#include "data/database/carry_notice.h"

#include "file_bytes.h"
#include "log_capture.h"
#include "log_rounds.h"
#include "folder_contents.h"
#include "own_disk.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_modifier.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <expected>
#include <filesystem>
#include <fstream>
#include <iostream>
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

fs::path log_in(fs::path const& folder)
{
    auto log = sqlite_file_in(folder);
    log += "-wal";
    return log;
}

// Writes the documents numbered from `first` up to `end` into the collection protocol/mvx in one
// transaction, each with the text `text` gives it.
void write_numbered(osr::foundation::data::Database& database, std::size_t first, std::size_t end,
                    std::string (*text)(std::size_t) = &text_of)
{
    std::vector<osr::foundation::data::KeyedText> texts;
    for (auto index = first; index < end; ++index)
        texts.push_back(osr::foundation::data::Database::keyed(text(index)));
    database.write(texts, {}, "protocol", "mvx");
}

// A closed database of `documents` documents of 2 KB in the collection protocol/mvx.
void write_documents(fs::path const& directory, std::size_t documents = count)
{
    osr::foundation::data::Database database("kivo_db", test_modifier, directory);
    write_numbered(database, 0, documents);
}

void note_damage(fs::path const& directory)
{
    std::ofstream(directory / "kivo_db.damage-found") << "a test says so";
}

std::size_t documents_of(osr::foundation::data::Database const& database)
{
    return database.load(max_count, "protocol", "mvx", "last_user_modified").size();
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
    data::database::mark_carry(data::database::DataFolder(directory), kept);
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

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    if (GetParam().at != KilledAt::MarkCutShort) {
        EXPECT_EQ(opened->damaged_kept_at, kept);
    }
    EXPECT_EQ(kivo::test::folder_contents(opened->damaged_kept_at), before);
    EXPECT_EQ(opened->carried.documents, count);
    EXPECT_EQ(opened->carried.left_behind, 0U);
    EXPECT_FALSE(opened->carried.uncounted);
    EXPECT_EQ(documents_of(*opened->database), count);
    EXPECT_EQ(opened->database->load({"0"}, "protocol", "mvx"), std::vector<std::string>{text_of(0)});
    // The notice stays until the user has seen it.
    EXPECT_EQ(kivo::test::entries_of(directory), (std::vector<std::string>{"kivo_db.carry-told", "kivo_db.cblite2",
                                                               opened->damaged_kept_at.filename().string()}));
}

INSTANTIATE_TEST_SUITE_P(Kills, CutShortCarry,
                         testing::Values(KillCase{"mark_cut_short", KilledAt::MarkCutShort},
                                         KillCase{"marked", KilledAt::Marked}, KillCase{"moved", KilledAt::Moved},
                                         KillCase{"scratch_copied", KilledAt::ScratchCopied},
                                         KillCase{"part_carried", KilledAt::PartCarried}),
                         [](auto const& info) { return std::string(info.param.name); });

// The carry tells how far it is as it goes, for the window that shows it: from before its first
// write, through each write, to every document it carried.
TEST(CarryOver, TellsHowManyDocumentsItHasCarriedAsItGoes)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    write_documents(directory);
    note_damage(directory);
    std::vector<std::size_t> told;

    auto const opened = data::database::open_application_database(
        data::database::DataFolder(directory), test_modifier, [&told](std::size_t documents) { told.push_back(documents); });

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_GE(told.size(), 3U);
    EXPECT_EQ(told.front(), 0U);
    EXPECT_TRUE(std::ranges::is_sorted(told));
    EXPECT_EQ(told.back(), count);
    EXPECT_EQ(opened->carried.documents, count);
}

// A finished carry leaves no mark: once the user has seen what it told, the start after opens the
// new database as it is.
TEST(CarryOver, AFinishedCarryIsNotCarriedAgain)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    write_documents(directory);
    note_damage(directory);
    ASSERT_FALSE(data::database::open_application_database(data::database::DataFolder(directory), test_modifier)->damaged_kept_at.empty());
    data::database::forget_carry_notice(data::database::DataFolder(directory));

    auto const next = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(next.has_value()) << next.error();
    EXPECT_TRUE(next->damaged_kept_at.empty());
    EXPECT_EQ(kivo::test::entries_of(directory).size(), 2U);
}

// What a start told of a carry the user has not seen (a SIGTERM or a crash ended its run first) is
// told by the next start as it was, without carrying again.
TEST(CarryOver, ACarryTheUserHasNotSeenIsToldAgainAsItWas)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    write_documents(directory);
    note_damage(directory);
    fs::path kept;
    {
        auto const first = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);
        ASSERT_TRUE(first.has_value()) << first.error();
        kept = first->damaged_kept_at;
    }

    auto const next = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(next.has_value()) << next.error();
    EXPECT_TRUE(next->told_again);
    EXPECT_EQ(next->damaged_kept_at, kept);
    EXPECT_EQ(next->carried.documents, count);
    EXPECT_EQ(next->carried.left_behind, 0U);
    EXPECT_EQ(documents_of(*next->database), count);
}

struct FullDiskCase {
    char const* name;
    // The room the disk has beside the damaged database, as a share of its size.
    double room;
    friend void PrintTo(FullDiskCase const& c, std::ostream* os) { *os << c.name; }
};

std::uintmax_t bytes_in(fs::path const& folder)
{
    std::uintmax_t bytes = 0;
    for (auto const& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    return bytes;
}

// Run on a disk of its own (kivo::test::OwnDisk).
void carry_onto_a_disk_that_fills(double room)
{
    QTemporaryDir const dir;
    fs::path const written(dir.filePath(QStringLiteral("written")).toStdString());
    write_documents(written, 2000);
    note_damage(written);
    auto const size = bytes_in(written);
    fs::path const directory(dir.filePath(QStringLiteral("disk")).toStdString());
    auto const disk_size = size + static_cast<std::uintmax_t>(static_cast<double>(size) * room);
    kivo::test::OwnDisk disk(directory, disk_size);
    ASSERT_TRUE(disk.mounted());
    fs::copy(written, directory, fs::copy_options::recursive);
    std::expected<data::database::OpenedDatabase, std::string> opened =
        data::database::open_application_database(data::database::DataFolder(directory), test_modifier);
    ASSERT_TRUE(opened.has_value()) << opened.error();
    auto const kept = opened->damaged_kept_at;
    std::cout << opened->carried.documents << " carried, " << opened->carried.waiting_for_room << " waiting for room"
              << std::endl;
    EXPECT_GT(opened->carried.waiting_for_room, 0U);
    EXPECT_EQ(opened->carried.left_behind, 0U);
    EXPECT_EQ(opened->carried.documents + opened->carried.waiting_for_room, 2000U);
    EXPECT_EQ(opened->carried.documents, documents_of(*opened->database));
    EXPECT_EQ(data::database::marked_carry(data::database::DataFolder(directory)), kept);
    // The user removes some of what was carried before the carry is finished, with room for that
    // alone.
    ASSERT_TRUE(disk.grow_to(disk_size + (256U << 10)));
    auto const removed = opened->database->load(5, "protocol", "mvx", "last_user_modified");
    for (auto const& text : removed)
        opened->database->remove(osr::foundation::data::Database::keyed(text).id, "protocol", "mvx");
    opened = std::unexpected(std::string());

    {
        // Still no room: the count is what the carry put into the new database.
        auto const still_full = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);
        ASSERT_TRUE(still_full.has_value()) << still_full.error();
        EXPECT_EQ(still_full->carried.documents, documents_of(*still_full->database) + removed.size());
        EXPECT_EQ(still_full->carried.documents + still_full->carried.waiting_for_room, 2000U);
    }

    ASSERT_TRUE(disk.grow_to(4 * size + (1U << 20)));
    auto const next = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(next.has_value()) << next.error();
    EXPECT_EQ(next->damaged_kept_at, kept);
    EXPECT_EQ(next->carried.waiting_for_room, 0U);
    EXPECT_EQ(next->carried.documents, 2000U);
    EXPECT_EQ(next->carried.left_behind, 0U);
    EXPECT_EQ(documents_of(*next->database), 2000U - removed.size());
    for (auto const& text : removed)
        EXPECT_FALSE(next->database->contains(osr::foundation::data::Database::keyed(text).id, "protocol", "mvx"));
    EXPECT_FALSE(data::database::marked_carry(data::database::DataFolder(directory)).has_value());
}

class CarryOntoAFullDisk : public testing::TestWithParam<FullDiskCase> {};

// A disk that fills during the carry: what fits is carried, the rest counted and told as waiting
// for room, and the carry stays marked; the start after, with room again, finishes it into the same
// new database. Where the scratch copy does not fit, the documents are carried from the pages.
TEST_P(CarryOntoAFullDisk, IsFinishedByAStartOnceThereIsRoom)
{
    if (kivo::test::own_disk_value()) {
        carry_onto_a_disk_that_fills(GetParam().room);
        return;
    }
    auto const run = kivo::test::run_again_with_own_disk("own");
    if (!run)
        GTEST_SKIP() << "the system allows this user no mount namespace of its own";
    std::cout << run->output;
    EXPECT_TRUE(run->passed);
}

INSTANTIATE_TEST_SUITE_P(Disks, CarryOntoAFullDisk,
                         testing::Values(FullDiskCase{"scratch_copy_does_not_fit", 0.4},
                                         FullDiskCase{"new_database_fills", 1.5}),
                         [](auto const& info) { return std::string(info.param.name); });

// A document written again in the new database since a carry a full disk cut short stays as it was
// written when the carry is finished.
TEST(CarryOver, FinishingACarryKeepsWhatWasWrittenSince)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    fs::path const damaged = directory / "damaged";
    {
        osr::foundation::data::Database source("kivo_db", test_modifier, damaged);
        source.store_text(R"({"id":"edited","last_user_modified":"2026-01-01T00:00:00Z","text":"old"})", "protocol", "mvx");
    }
    osr::foundation::data::Database into("kivo_db", test_modifier, directory);
    auto const edited = R"({"id":"edited","last_user_modified":"2026-06-01T00:00:00Z","text":"edited since"})";
    into.store_text(edited, "protocol", "mvx");

    auto const carried = data::database::carry_readable_documents("kivo_db", damaged / "kivo_db.cblite2", into);

    EXPECT_EQ(into.load({"edited"}, "protocol", "mvx"), std::vector<std::string>{edited});
    EXPECT_EQ(carried.left_behind, 0U);
}

// What damage to a file took of its documents: those no intact page holds any more, and those
// still named on intact pages that cannot be read; and whether the pages tell every document.
struct Taken {
    std::size_t lost = 0;
    std::size_t unreadable = 0;
    bool uncounted = false;
};

struct Damage {
    char const* name;
    // Damages the file of the closed database of `count` documents in the folder.
    Taken (*damage)(fs::path const& folder);
    friend void PrintTo(Damage const& d, std::ostream* os) { *os << d.name; }
};

struct TreePage {
    std::int64_t number;
    std::int64_t size;
    std::size_t documents;
};

// The pages of SQLite's `kind` ("internal", "leaf") of the tree `name`, in the order of their
// numbers, as SQLite's page statistics find them.
std::vector<TreePage> pages_of(fs::path const& folder, char const* name, char const* kind)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(sqlite_file_in(folder).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT pageno, pgsize, ncell FROM dbstat WHERE name = ?1 AND pagetype = ?2 ORDER BY pageno",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, kind, -1, SQLITE_STATIC);
    std::vector<TreePage> pages;
    while (sqlite3_step(statement) == SQLITE_ROW)
        pages.push_back({sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1),
                         static_cast<std::size_t>(sqlite3_column_int64(statement, 2))});
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return pages;
}

void overwrite_page(fs::path const& folder, TreePage const& page)
{
    kivo::test::overwrite_bytes(sqlite_file_in(folder), static_cast<std::uintmax_t>((page.number - 1) * page.size),
                                std::string(static_cast<std::size_t>(page.size), '\x55'));
}

Taken damage_header(fs::path const& folder)
{
    kivo::test::overwrite_bytes(sqlite_file_in(folder), 0, std::string(100, '\x5A'));
    return {};
}

// The header's file format versions and the bytes it tells each page reserves: SQLite refuses the
// file, and a reserve our layout never has would have every page read short.
Taken damage_versions_and_reserve(fs::path const& folder)
{
    kivo::test::overwrite_bytes(sqlite_file_in(folder), 18, std::string(3, '\x5A'));
    return {};
}

// The documents on a damaged leaf are named by the index of the lists' order, which stays whole.
Taken damage_header_and_a_page(fs::path const& folder)
{
    auto const page = pages_of(folder, "documents", "leaf").at(40);
    overwrite_page(folder, page);
    damage_header(folder);
    return {.unreadable = page.documents};
}

// SQLite reads no table without its schema; every document lies on an intact page.
Taken damage_schema(fs::path const& folder)
{
    kivo::test::overwrite_bytes(sqlite_file_in(folder), 100, std::string(400, '\x55'));
    return {};
}

// The documents' table is unreachable for SQLite below its root; its leaves are whole.
Taken damage_table_interior(fs::path const& folder)
{
    overwrite_page(folder, pages_of(folder, "documents", "internal").at(0));
    return {};
}

// Where the index of the lists' order holds the entry of a document: its record ends with the
// document's id and the row's number, of one byte for the eighth row ("7"), of two for the 201st.
std::uintmax_t entry_of(fs::path const& folder, std::string const& id_and_row)
{
    auto const at = kivo::test::file_bytes(sqlite_file_in(folder)).find("protocolmvx" + id_and_row);
    EXPECT_NE(at, std::string::npos);
    return at + std::string_view("protocolmvx").size();
}

std::uintmax_t entry_of_the_eighth_row(fs::path const& folder)
{
    return entry_of(folder, "7\x08");
}

// The table unreachable below its root, and the number of a row damaged in its entry of the index,
// which stays whole: the entry names its document still, and no row.
Taken damage_table_interior_and_an_entry_number(fs::path const& folder)
{
    auto const entry = entry_of_the_eighth_row(folder);
    kivo::test::overwrite_bytes(sqlite_file_in(folder), entry + 1, "\xFF");
    return damage_table_interior(folder);
}

// As above, the entry's number damaged into one no row has, the row's own named by no entry: the
// entry still names its document with its mark, and the damage reached its number alone.
Taken damage_table_interior_and_an_entry_number_into_another(fs::path const& folder)
{
    auto const entry = entry_of(folder, std::string("200\x00\xC9", 5));
    kivo::test::overwrite_bytes(sqlite_file_in(folder), entry + 3, "\x7F\xFF");
    return damage_table_interior(folder);
}

// As above, the damage reaching the document's id in the entry as well: the entry names no
// document, and its row's is carried; which document that entry named is a guess, so the count is
// a least one.
Taken damage_table_interior_and_an_entry_name(fs::path const& folder)
{
    auto const entry = entry_of_the_eighth_row(folder);
    kivo::test::overwrite_bytes(sqlite_file_in(folder), entry, "\x01\x47");
    damage_table_interior(folder);
    return {.uncounted = true};
}

Taken cut_in_half(fs::path const& folder)
{
    auto const file = sqlite_file_in(folder);
    auto const pages = pages_of(folder, "documents", "leaf");
    auto const kept_pages = static_cast<std::int64_t>(fs::file_size(file)) / pages.front().size / 2;
    fs::resize_file(file, static_cast<std::uintmax_t>(kept_pages * pages.front().size));
    Taken taken{.uncounted = true};
    for (auto const& page : pages)
        taken.lost += page.number > kept_pages ? page.documents : 0;
    return taken;
}

Taken damage_every_page_after_the_first(fs::path const& folder)
{
    auto const file = sqlite_file_in(folder);
    auto const page_size = pages_of(folder, "documents", "leaf").front().size;
    kivo::test::overwrite_bytes(file, static_cast<std::uintmax_t>(page_size),
                                std::string(fs::file_size(file) - static_cast<std::uintmax_t>(page_size), '\x55'));
    return {.lost = count, .uncounted = true};
}

// Nothing tells what the file held: the count is a least one.
Taken empty_the_file(fs::path const& folder)
{
    fs::resize_file(sqlite_file_in(folder), 0);
    return {.lost = count, .uncounted = true};
}

class DamagedKeptFile : public testing::TestWithParam<Damage> {};

// Every document on intact pages is carried as it was stored, those still named there but
// unreadable are counted, and where pages went that no intact page accounts for, the count says
// it may be short.
TEST_P(DamagedKeptFile, IsCarriedAsFarAsItCanBeReadAndTheRestCounted)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    write_documents(directory);
    auto const taken = GetParam().damage(directory / "kivo_db.cblite2");
    // Damage SQLite meets only on a read of every page was found by an earlier run.
    note_damage(directory);

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    std::cout << GetParam().name << ": " << taken.lost << " lost, " << opened->carried.documents << " carried, "
              << opened->carried.left_behind << " left behind" << (opened->carried.uncounted ? " at least" : "")
              << std::endl;
    EXPECT_EQ(opened->carried.documents, count - taken.lost - taken.unreadable);
    EXPECT_GE(opened->carried.left_behind, taken.unreadable);
    EXPECT_LE(opened->carried.left_behind, taken.unreadable + taken.lost);
    EXPECT_EQ(opened->carried.uncounted, taken.uncounted);
    auto const texts = opened->database->load(max_count, "protocol", "mvx", "last_user_modified");
    EXPECT_EQ(texts.size(), opened->carried.documents);
    for (auto const& text : texts)
        EXPECT_EQ(text, text_of(std::stoul(osr::foundation::data::Database::keyed(text).id)));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedKeptFile,
                         testing::Values(Damage{"damaged_header", &damage_header},
                                         Damage{"damaged_header_and_page", &damage_header_and_a_page},
                                         Damage{"damaged_versions_and_reserve", &damage_versions_and_reserve},
                                         Damage{"damaged_schema", &damage_schema},
                                         Damage{"damaged_table_interior", &damage_table_interior},
                                         Damage{"damaged_table_interior_and_entry_number",
                                                &damage_table_interior_and_an_entry_number},
                                         Damage{"damaged_table_interior_and_entry_number_into_another",
                                                &damage_table_interior_and_an_entry_number_into_another},
                                         Damage{"damaged_table_interior_and_entry_name",
                                                &damage_table_interior_and_an_entry_name},
                                         Damage{"cut_in_half", &cut_in_half},
                                         Damage{"every_page_after_the_first", &damage_every_page_after_the_first},
                                         Damage{"zero_bytes", &empty_the_file}),
                         [](auto const& info) { return std::string(info.param.name); });

// A text on the intact pages that SQLite cannot reach is kept only when it reads as a document of
// its collection, as an imported file must: one its kind refuses stays behind, counted.
TEST(CarryOver, ATextOnIntactPagesItsKindRefusesIsLeftBehind)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    {
        osr::foundation::data::Database database("kivo_db", test_modifier, directory);
        std::vector<osr::foundation::data::KeyedText> texts;
        for (std::size_t index = 0; index < 10; ++index)
            texts.push_back(osr::foundation::data::Database::keyed(
                nlohmann::json{{"id", std::to_string(index)}, {"text", index < 2 ? "refused" : "kept"}}.dump()));
        database.write(texts, {}, "protocol", "mvx");
    }
    damage_schema(directory / "kivo_db.cblite2");

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    EXPECT_EQ(opened->carried.documents, 8U);
    EXPECT_EQ(opened->carried.left_behind, 2U);
    EXPECT_FALSE(opened->carried.uncounted);
    EXPECT_FALSE(opened->database->contains("0", "protocol", "mvx"));
}

// Documents in the write-ahead log only, whose header is damaged: SQLite drops the whole log, and
// the documents its frames hold are carried from them.
TEST(CarryOver, DocumentsOnlyInALogWithADamagedHeaderAreCarried)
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
    kivo::test::overwrite_bytes(log_in(directory / "kivo_db.cblite2"), 8, std::string(16, '\xEE'));

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    EXPECT_EQ(opened->carried.documents, 100U);
    EXPECT_EQ(opened->carried.left_behind, 0U);
    EXPECT_FALSE(opened->carried.uncounted);
}

std::string marked_text(std::size_t index, char const* mark, char const* text)
{
    return nlohmann::json{{"id", std::to_string(index)}, {"last_user_modified", mark}, {"text", text}}.dump();
}

// A log SQLite has reset (its frames moved into the file, a new round written from its start) holds
// its older round's frames after the current round's. With its header damaged, the frames' own
// salts tell the rounds apart: each document is carried as its last commit left it, the older
// round's copies of its pages notwithstanding, also where a write kept its mark.
TEST(CarryOver, ALogReusedWithADamagedHeaderGivesTheLatestCommits)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    {
        QTemporaryDir const scratch;
        fs::path const open_folder(scratch.path().toStdString());
        osr::foundation::data::Database database("kivo_db", test_modifier, open_folder);
        for (std::size_t index = 0; index < 100; ++index)
            database.store_text(marked_text(index, "2026-01-01T00:00:00Z", "first round"), "protocol", "mvx");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(sqlite_file_in(open_folder / "kivo_db.cblite2").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(RESTART)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        for (std::size_t index = 0; index < 10; ++index)
            database.store_text(marked_text(index, index < 5 ? "2026-02-01T00:00:00Z" : "2026-01-01T00:00:00Z",
                                            "second round"),
                                "protocol", "mvx");
        fs::copy(open_folder / "kivo_db.cblite2", directory / "kivo_db.cblite2", fs::copy_options::recursive);
    }
    kivo::test::overwrite_bytes(log_in(directory / "kivo_db.cblite2"), 0, std::string(8, '\xEE'));

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    EXPECT_EQ(opened->carried.documents, 100U);
    EXPECT_EQ(opened->carried.left_behind, 0U);
    for (std::size_t index = 0; index < 12; ++index)
        EXPECT_EQ(opened->database->load({std::to_string(index)}, "protocol", "mvx"),
                  std::vector<std::string>{marked_text(index, index < 5 ? "2026-02-01T00:00:00Z" : "2026-01-01T00:00:00Z",
                                                       index < 10 ? "second round" : "first round")})
            << index;
}

// A carry finished by a later start (the first was cut short) writes nothing the first one carried
// again: documents the user removed in between stay removed, and the count is of the carry's
// documents, not of the texts handed over.
TEST(CarryOver, FinishingACarryBringsBackNothingTheUserRemovedSince)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    fs::path const damaged = directory / "damaged";
    write_documents(damaged, 20);
    osr::foundation::data::Database into("kivo_db", test_modifier, directory);
    ASSERT_EQ(data::database::carry_readable_documents("kivo_db", damaged / "kivo_db.cblite2", into).documents, 20U);
    for (auto const* id : {"3", "7"})
        into.remove(id, "protocol", "mvx");

    auto const finished = data::database::carry_readable_documents("kivo_db", damaged / "kivo_db.cblite2", into);

    EXPECT_FALSE(into.contains("3", "protocol", "mvx"));
    EXPECT_FALSE(into.contains("7", "protocol", "mvx"));
    EXPECT_EQ(documents_of(into), 18U);
    EXPECT_EQ(finished.documents, 20U);
    EXPECT_EQ(finished.left_behind, 0U);
}

// A carry cut short may have written an older version of a document than the kept database holds
// (SQLite's, before the disk filled ahead of the pages' newer one): finishing it brings the newer
// version of each document still there, and still none the user removed.
TEST(CarryOver, FinishingACarryBringsNewerVersionsOfWhatIsStillThere)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    auto const write_marked = [&](char const* folder, char const* mark, char const* text) {
        osr::foundation::data::Database source("kivo_db", test_modifier, directory / folder);
        for (std::size_t index = 0; index < 4; ++index)
            source.store_text(marked_text(index, mark, text), "protocol", "mvx");
    };
    write_marked("older", "2026-01-01T00:00:00Z", "older");
    write_marked("newer", "2026-02-01T00:00:00Z", "newer");
    osr::foundation::data::Database into("kivo_db", test_modifier, directory);
    data::database::carry_readable_documents("kivo_db", directory / "older" / "kivo_db.cblite2", into);
    into.remove("1", "protocol", "mvx");

    auto const finished = data::database::carry_readable_documents("kivo_db", directory / "newer" / "kivo_db.cblite2", into);

    EXPECT_EQ(into.load({"0", "2", "3"}, "protocol", "mvx"),
              (std::vector<std::string>{marked_text(0, "2026-02-01T00:00:00Z", "newer"),
                                        marked_text(2, "2026-02-01T00:00:00Z", "newer"),
                                        marked_text(3, "2026-02-01T00:00:00Z", "newer")}));
    EXPECT_FALSE(into.contains("1", "protocol", "mvx"));
    EXPECT_EQ(finished.documents, 4U);
}

// The open handle of `folder`'s database that the test copies from: the rounds of its log are the
// test's to write.
struct OpenCopy {
    explicit OpenCopy(fs::path const& folder) : folder(folder), database("kivo_db", test_modifier, folder) {}
    void checkpoint_restart() const
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(sqlite_file_in(folder / "kivo_db.cblite2").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(RESTART)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    void copy_to(fs::path const& directory) const
    {
        fs::copy(folder / "kivo_db.cblite2", directory / "kivo_db.cblite2", fs::copy_options::recursive);
    }
    fs::path folder;
    osr::foundation::data::Database database;
};

// Damage that makes SQLite drop the log of a database whose log was begun again, where the current
// round removed documents: the file holds them still, in the older copies of the pages the log
// holds anew. What is carried is what the last commit left, with nothing it removed.
class ALogReusedAfterRemovals : public testing::TestWithParam<std::pair<char const*, std::uintmax_t>> {};

TEST_P(ALogReusedAfterRemovals, GivesNoRemovedDocumentBack)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    {
        QTemporaryDir const scratch;
        OpenCopy open(scratch.path().toStdString());
        write_numbered(open.database, 0, count);
        open.checkpoint_restart();
        std::vector<std::string> removed;
        for (std::size_t index = 0; index < count; index += 3)
            removed.push_back(std::to_string(index));
        open.database.write({}, removed, "protocol", "mvx");
        open.copy_to(directory);
    }
    kivo::test::overwrite_bytes(log_in(directory / "kivo_db.cblite2"), GetParam().second, std::string(8, '\xEE'));

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    auto const texts = opened->database->load(max_count, "protocol", "mvx", "last_user_modified");
    EXPECT_EQ(texts.size(), count - count / 3);
    for (auto const& text : texts)
        EXPECT_NE(std::stoul(osr::foundation::data::Database::keyed(text).id) % 3, 0U) << text.substr(0, 20);
    EXPECT_EQ(opened->carried.documents, count - count / 3);
    EXPECT_EQ(opened->carried.left_behind, 0U);
}

INSTANTIATE_TEST_SUITE_P(Damage, ALogReusedAfterRemovals,
                         testing::Values(std::pair{"magic", std::uintmax_t{0}}, std::pair{"salt", std::uintmax_t{16}}),
                         [](auto const& info) { return std::string(info.param.first); });

// SQLite built without clearing what it frees (as many builds are) leaves a freed page as it was,
// rows and all. A file so written, with rows removed and damage that sends the carry to its pages,
// gives none of them back.
struct FreedPagesCase {
    char const* name;
    void (*damage)(fs::path const& folder);
    friend void PrintTo(FreedPagesCase const& c, std::ostream* os) { *os << c.name; }
};

class FreedPagesKeptAsTheyWere : public testing::TestWithParam<FreedPagesCase> {};

TEST_P(FreedPagesKeptAsTheyWere, GiveNoRemovedDocumentBack)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    write_documents(directory, 200);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(sqlite_file_in(directory / "kivo_db.cblite2").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA secure_delete = OFF; DELETE FROM documents WHERE CAST(id AS INTEGER) < 100; "
                               "PRAGMA wal_checkpoint(TRUNCATE)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // The header's count of free pages.
    ASSERT_NE(kivo::test::file_bytes(sqlite_file_in(directory / "kivo_db.cblite2")).substr(36, 4), std::string(4, '\0'));
    GetParam().damage(directory / "kivo_db.cblite2");
    note_damage(directory);

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    auto const texts = opened->database->load(max_count, "protocol", "mvx", "last_user_modified");
    EXPECT_EQ(texts.size(), 100U);
    for (auto const& text : texts)
        EXPECT_GE(std::stoul(osr::foundation::data::Database::keyed(text).id), 100U);
    EXPECT_EQ(opened->carried.documents, 100U);
    EXPECT_EQ(opened->carried.left_behind, 0U);
}

INSTANTIATE_TEST_SUITE_P(Files, FreedPagesKeptAsTheyWere,
                         testing::Values(FreedPagesCase{"damaged_header", [](fs::path const& folder) { damage_header(folder); }},
                                         FreedPagesCase{"damaged_table_interior",
                                                        [](fs::path const& folder) { damage_table_interior(folder); }}),
                         [](auto const& info) { return std::string(info.param.name); });

// Documents alike in size, as a lab's protocols copied from one template are: each fills a leaf of
// the table with the first overflow page of its text beside it, so that every other page begins as
// a b-tree page does. The file's header damaged, its size is proven by its schema, not guessed
// from its pages; what the log's last round removed stays removed.
struct OneSizeCase {
    char const* name;
    std::size_t written;
    std::size_t removed;
    friend void PrintTo(OneSizeCase const& c, std::ostream* os) { *os << c.name; }
};

class DocumentsOfOneSize : public testing::TestWithParam<OneSizeCase> {};

std::string one_size_text(std::size_t index)
{
    return nlohmann::json{{"id", fmt::format("{:04}", index)}, {"text", std::string(6400, 'p')}}.dump();
}

TEST_P(DocumentsOfOneSize, UnderADamagedHeaderAreAllCarried)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    std::vector<std::string> removed;
    {
        osr::foundation::data::Database database("kivo_db", test_modifier, directory);
        write_numbered(database, 0, GetParam().written, &one_size_text);
        for (std::size_t index = 0; index < GetParam().removed; ++index)
            removed.push_back(fmt::format("{:04}", index));
        database.write({}, removed, "protocol", "mvx");
    }
    damage_header(directory / "kivo_db.cblite2");

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    auto const remaining = GetParam().written - GetParam().removed;
    EXPECT_EQ(opened->carried.documents, remaining);
    EXPECT_EQ(opened->carried.left_behind, 0U);
    EXPECT_FALSE(opened->carried.uncounted);
    auto const texts = opened->database->load(max_count, "protocol", "mvx", "last_user_modified");
    EXPECT_EQ(texts.size(), remaining);
    for (auto const& text : texts) {
        auto const id = osr::foundation::data::Database::keyed(text).id;
        EXPECT_EQ(std::ranges::count(removed, id), 0) << id;
        EXPECT_EQ(text, one_size_text(std::stoul(id)));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DocumentsOfOneSize,
                         testing::Values(OneSizeCase{"fifty", 50, 0}, OneSizeCase{"three_hundred_less_a_hundred", 300, 100}),
                         [](auto const& info) { return std::string(info.param.name); });

std::string log_of(fs::path const& directory)
{
    return kivo::test::file_bytes(log_in(directory / "kivo_db.cblite2"));
}

// The page of a committed transaction's last frame damaged, in the middle of the log: SQLite reads
// the log only up to that frame, an older state, but the transaction after it, which checks out,
// removed two thirds of the documents. None of them comes back; what is carried is each document's
// newest version, and what is not carried is counted.
TEST(CarryOver, ADamagedFrameBringsBackNothingTheCommitsAfterItRemoved)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    std::size_t damaged_commit = 0;
    std::vector<std::string> removed;
    {
        QTemporaryDir const scratch;
        OpenCopy open(scratch.path().toStdString());
        write_numbered(open.database, 0, count);
        write_numbered(open.database, count, count + 10);
        damaged_commit = kivo::test::frames_of_current_round(log_of(open.folder), 4096) - 1;
        for (std::size_t index = 0; index < 200; ++index)
            removed.push_back(std::to_string(index));
        open.database.write({}, removed, "protocol", "mvx");
        open.copy_to(directory);
    }
    kivo::test::overwrite_bytes(log_in(directory / "kivo_db.cblite2"),
                                kivo::test::frame_at(damaged_commit, 4096) + kivo::test::frame_header_size + 200,
                                std::string(64, '\x55'));

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    auto const texts = opened->database->load(max_count, "protocol", "mvx", "last_user_modified");
    EXPECT_EQ(texts.size(), opened->carried.documents);
    for (auto const& text : texts) {
        auto const id = std::stoul(osr::foundation::data::Database::keyed(text).id);
        EXPECT_GE(id, 200U);
        EXPECT_EQ(text, text_of(id));
    }
    // The damaged frame's header names its page, a leaf of the table: two documents of 2 KB at most.
    auto const remaining = count + 10 - removed.size();
    EXPECT_EQ(opened->carried.documents + opened->carried.left_behind, remaining);
    EXPECT_LE(opened->carried.left_behind, 2U);
    EXPECT_FALSE(opened->carried.uncounted);
}

std::string ordered_text(std::size_t index)
{
    // Written in the order of their ids, listed the other way round: the last written come first in
    // the index of the lists' order.
    return nlohmann::json{{"id", fmt::format("d{}", 10000 + index)},
                          {"last_user_modified", fmt::format("2026-01-01T00:{:02}:{:02}Z", 10 + (count - index) / 60,
                                                             10 + (count - index) % 60)},
                          {"text", std::string(150, 'x')}}
        .dump();
}

// A log begun again whose round removed documents, its header zeroed and its first frame's header
// naming a page no file of these bytes has: that frame is the leaf of the index of the lists'
// order the removed documents lay on first. Its page's older copy in the file names them still,
// and the file holds their rows: none of them comes back. The entries the frame shares with that
// older copy tell its page, so every other document is carried.
TEST(CarryOver, AFirstFrameDroppedOverAnIndexLeafBringsBackNothingRemoved)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    std::vector<std::string> removed;
    {
        QTemporaryDir const scratch;
        OpenCopy open(scratch.path().toStdString());
        for (std::size_t first = 0; first < count; first += 50)
            write_numbered(open.database, first, first + 50, &ordered_text);
        open.checkpoint_restart();
        for (auto index = count - 1; removed.size() < 12; index -= 3)
            removed.push_back(fmt::format("d{}", 10000 + index));
        open.database.write({}, removed, "protocol", "mvx");
        open.copy_to(directory);
    }
    auto const log = log_in(directory / "kivo_db.cblite2");
    // The first frame of the round holds a leaf of an index.
    ASSERT_EQ(kivo::test::file_bytes(log).at(kivo::test::frame_at(0, 4096) + kivo::test::frame_header_size), '\x0a');
    kivo::test::overwrite_bytes(log, 0, std::string(32, '\0'));
    kivo::test::overwrite_bytes(log, kivo::test::frame_at(0, 4096), std::string("\x01\xc9\xc3\x80", 4));

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    for (auto const& id : removed)
        EXPECT_FALSE(opened->database->contains(id, "protocol", "mvx")) << id;
    auto const texts = opened->database->load(max_count, "protocol", "mvx", "last_user_modified");
    for (auto const& text : texts)
        EXPECT_EQ(text, ordered_text(std::stoul(osr::foundation::data::Database::keyed(text).id.substr(1)) - 10000));
    // The frame's entries tell the index leaf it held: every other page is the newest.
    EXPECT_EQ(opened->carried.documents, count - removed.size());
    EXPECT_EQ(opened->carried.left_behind, 0U);
    EXPECT_EQ(opened->carried.possibly_older, 0U);
    EXPECT_FALSE(opened->carried.uncounted);
}

// A text of several overflow pages, the last of which its end tells.
std::string text_ending_in_its_number(std::size_t index)
{
    return nlohmann::json{{"id", std::to_string(index)}, {"text", std::string(10000, 'x') + fmt::format("|{}", index)}}.dump();
}

// The last page of a document's chain of overflow pages damaged: SQLite gives its text with that
// page's bytes, which is no document. It is counted as could not be read, and the log names it.
TEST(CarryOver, ADocumentWhoseLastOverflowPageIsDamagedIsCountedAndNamed)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    {
        osr::foundation::data::Database database("kivo_db", test_modifier, directory);
        write_numbered(database, 0, 20, &text_ending_in_its_number);
    }
    auto const file = sqlite_file_in(directory / "kivo_db.cblite2");
    auto const end_of_seven = kivo::test::file_bytes(file).find(R"(x|7"})");
    ASSERT_NE(end_of_seven, std::string::npos);
    kivo::test::overwrite_bytes(file, end_of_seven / 4096 * 4096 + 4, std::string(4092, '\x55'));
    note_damage(directory);
    kivo::test::LogCapture const log;

    auto const opened = data::database::open_application_database(data::database::DataFolder(directory), test_modifier);

    ASSERT_TRUE(opened.has_value()) << opened.error();
    ASSERT_FALSE(opened->damaged_kept_at.empty());
    EXPECT_EQ(opened->carried.documents, 19U);
    EXPECT_EQ(opened->carried.left_behind, 1U);
    EXPECT_FALSE(opened->carried.uncounted);
    EXPECT_FALSE(opened->database->contains("7", "protocol", "mvx"));
    EXPECT_TRUE(log.contains("Document 7 of collection protocol/mvx of the damaged database could not be carried: it is "
                             "only in the damaged database"));
}

} // namespace
} // namespace carry_over_test

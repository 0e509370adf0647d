#include "application_objects.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"

#include "damaged_files.h"
#include "kivo_process.h"
#include "wait_for.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A real start of the application on a copy of a database with documents, damaged in one kind of
// page each: it starts, tells what happened, lists every document that can still be read, and
// ends normally.
namespace {

namespace fs = std::filesystem;
using kivo::test::KivoProcess;
using kivo::test::damaged::big_endian;
using kivo::test::damaged::file_in;
using kivo::test::damaged::log_in;
using kivo::test::damaged::overwrite_at;
using kivo::test::damaged::overwrite_page;
using kivo::test::damaged::pages_of;

constexpr int document_count = 160;
// Of them, so many are given a name long enough for the text to go on a chain of overflow pages.
constexpr int long_documents = 24;
constexpr std::size_t long_name = 10000;
// Of those, so many are removed once written: their pages make the file's list of free pages.
constexpr int removed_documents = 20;
constexpr int kept_documents = document_count - removed_documents;
// Written after the file was closed, so that a copy holds them in its write-ahead log only.
constexpr int logged_documents = 30;

// What the fixtures are written into: a folder beside the test's own, made once per process.
struct Fixtures {
    QTemporaryDir folder;
    // The closed database: everything in the main file.
    fs::path closed() const { return fs::path(folder.path().toStdString()) / "closed"; }
    // The same with documents only in its write-ahead log, copied while open.
    fs::path logged() const { return fs::path(folder.path().toStdString()) / "logged"; }
};

// Protocols written as the application writes them.
bool write_documents(fs::path const& folder)
{
    kivo::test::ApplicationObjects const side(QString::fromStdString(folder.string()));
    if (!side.loaded())
        return false;
    auto& protocols = side.protocol_registry->manager<data::protocol::miravex::MiravexProtocolManager>()->list_model();
    for (int index = 0; index < document_count; ++index) {
        auto name = "Protocol " + std::to_string(index);
        if (index < long_documents)
            name += " " + std::string(long_name, 'n');
        protocols.emplace(0)->set_name(name);
    }
    side.protocol_registry->finish_writes();
    return true;
}

// Removes long protocols of those stored at the next start: their pages become free.
bool remove_long_documents(fs::path const& folder)
{
    kivo::test::ApplicationObjects const side(QString::fromStdString(folder.string()));
    if (!side.loaded())
        return false;
    auto& protocols = side.protocol_registry->manager<data::protocol::miravex::MiravexProtocolManager>()->list_model();
    int removed = 0;
    for (auto row = static_cast<int>(protocols.rows().size()) - 1; row >= 0 && removed < removed_documents; --row)
        if (protocols.rows()[static_cast<std::size_t>(row)]->name().size() > long_name && protocols.removeRows(row, 1))
            ++removed;
    side.protocol_registry->finish_writes();
    return removed == removed_documents;
}

std::string logged_id(int index)
{
    auto const number = std::to_string(index);
    return "00000000-0000-4000-8000-" + std::string(12 - number.size(), '0') + number;
}

// A copy of the closed database taken while a handle is open that wrote more: the documents it
// wrote are in the copy's log only. Their texts are those of stored ones under new ids.
bool write_logged(fs::path const& closed, fs::path const& logged)
{
    QTemporaryDir const scratch;
    fs::path const open_folder(scratch.path().toStdString());
    fs::copy(closed, open_folder, fs::copy_options::recursive);
    osr::foundation::data::Database database("kivo_db", {"Kivo", "test"}, open_folder);
    auto const texts = database.load(logged_documents, "protocol", "mvx", "last_user_modified");
    if (texts.size() != static_cast<std::size_t>(logged_documents))
        return false;
    for (int index = 0; index < logged_documents; ++index) {
        auto text = texts[static_cast<std::size_t>(index)];
        auto const id = osr::foundation::data::Database::keyed(text).id;
        auto const replacement = logged_id(index);
        for (auto at = text.find(id); at != std::string::npos; at = text.find(id, at + replacement.size()))
            text.replace(at, id.size(), replacement);
        database.store_text(text, "protocol", "mvx");
    }
    fs::copy(open_folder, logged, fs::copy_options::recursive);
    return fs::file_size(log_in(logged)) > 0;
}

Fixtures const& fixtures()
{
    static auto const made = [] {
        auto made = std::make_unique<Fixtures>();
        if (!write_documents(made->closed()) || !remove_long_documents(made->closed())
            || !write_logged(made->closed(), made->logged()))
            made.reset();
        return made;
    }();
    if (!made)
        throw std::runtime_error("the fixtures could not be written");
    return *made;
}

// The middle page of `tree` of the kind; false when the tree has none.
bool damage_middle_page(fs::path const& file, char const* tree, char const* kind)
{
    auto const [page_size, pages] = pages_of(file, tree, kind);
    if (pages.empty())
        return false;
    overwrite_page(file, page_size, pages[pages.size() / 2]);
    return true;
}

// An overflow page of a document's text that another follows: what comes after it in the chain
// cannot be found any more.
bool damage_overflow_page(fs::path const& file)
{
    auto const [page_size, pages] = pages_of(file, "documents", "overflow");
    auto const bytes = kivo::test::file_bytes(file);
    for (auto const page : pages)
        if (big_endian(bytes, (page - 1) * page_size) != 0) {
            overwrite_page(file, page_size, page);
            return true;
        }
    return false;
}

// The first page of the list of free pages, which the file's header names.
bool damage_freelist(fs::path const& file)
{
    auto const bytes = kivo::test::file_bytes(file);
    auto const trunk = big_endian(bytes, 32);
    if (trunk == 0 || big_endian(bytes, 36) == 0)
        return false;
    overwrite_page(file, big_endian(bytes, 16) >> 16, trunk);
    return true;
}

// 16 bytes of the page of the log's middle frame: its checksum no longer holds.
bool damage_middle_frame(fs::path const& log)
{
    auto const bytes = kivo::test::file_bytes(log);
    std::uintmax_t const frame_size = 24 + std::uintmax_t{big_endian(bytes, 8)};
    auto const frames = (bytes.size() - 32) / frame_size;
    return frames > 2 && overwrite_at(log, 32 + (frames / 2) * frame_size + 24 + 100, 16);
}

bool cut_short(fs::path const& file)
{
    fs::resize_file(file, fs::file_size(file) * 3 / 5);
    return true;
}

bool folder_in_place(fs::path const& file)
{
    fs::remove(file);
    return fs::create_directory(file);
}

// How the start tells it: a database set aside at open, or damage found once the window is up.
enum class Told { SetAside, FoundRunning };

struct DamageCase {
    char const* kind;
    // Damages the copy in `folder`; false when the copy has no such page.
    std::function<bool(fs::path const& folder)> damage;
    bool with_log = false;
    Told told = Told::SetAside;
    // At least so many of the documents can still be read, as SQLite itself reads them.
    int readable_at_least = 0;
    friend void PrintTo(DamageCase const& c, std::ostream* os) { *os << c.kind; }
};

// Every document of the collection SQLite itself still reads, one by one by its row, in a copy:
// a read through the log writes beside the file.
int readable_documents(fs::path const& folder)
{
    QTemporaryDir const scratch;
    fs::path const copy(scratch.path().toStdString());
    fs::copy(folder, copy, fs::copy_options::recursive);
    sqlite3* db = nullptr;
    int readable = 0;
    if (sqlite3_open_v2(file_in(copy).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT length(body) FROM documents WHERE rowid = ?1 AND scope = 'protocol' AND type = 'mvx'",
                           -1, &statement, nullptr);
        for (int row = 1; statement != nullptr && row <= 3 * (document_count + logged_documents); ++row) {
            sqlite3_bind_int(statement, 1, row);
            if (sqlite3_step(statement) == SQLITE_ROW)
                ++readable;
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return readable;
}

// The number of documents the run's last load of the collection listed, from its log.
std::optional<int> listed(QString const& log)
{
    static QRegularExpression const line(QStringLiteral("The list of collection protocol/mvx holds (\\d+) documents"));
    std::optional<int> count;
    for (auto match = line.globalMatch(log); match.hasNext();)
        count = match.next().captured(1).toInt();
    return count;
}

QString notice(Told told)
{
    return told == Told::SetAside ? QStringLiteral("Kivo's database was damaged. Kivo started a new one")
                                  : QStringLiteral("Kivo found damage in its database. Changes are no longer saved.");
}

class DamagedStart : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStart, StartsTellsListsWhatCanBeReadAndEndsNormally)
{
    auto const& damage = GetParam();
    KivoProcess kivo(KIVO_BINARY);
    fs::path const data(kivo.data_folder().toStdString());
    fs::create_directories(data);
    fs::copy(damage.with_log ? fixtures().logged() : fixtures().closed(), data, fs::copy_options::recursive);
    ASSERT_TRUE(damage.damage(data)) << "the fixture has no page of this kind";
    auto const readable = readable_documents(data);
    EXPECT_GE(readable, damage.readable_at_least);

    kivo.start();
    // The notice once the lists are loaded, and the check of every page has ended.
    auto const told = notice(damage.told);
    EXPECT_TRUE(kivo::test::wait_for([&] { return kivo.log_file_text().contains(told); }, 60000))
        << kivo.log_file_text().toStdString();
    EXPECT_TRUE(kivo::test::wait_for([&] { return listed(kivo.log_file_text()).has_value(); }, 30000));
    kivo.terminate();

    EXPECT_EQ(kivo.finish(), 0) << kivo.output().toStdString();
    auto const log = kivo.log_file_text();
    EXPECT_TRUE(log.contains(QStringLiteral("Application terminating with return code 0"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("cannot be opened"))) << log.toStdString();
    EXPECT_GE(listed(log).value_or(-1), readable) << log.toStdString();
    RecordProperty("readable", readable);
    RecordProperty("listed", listed(log).value_or(-1));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DamagedStart,
    testing::Values(
        DamageCase{"file_header", [](fs::path const& folder) { return overwrite_at(file_in(folder), 0, 16); }},
        DamageCase{"schema_page", [](fs::path const& folder) { return overwrite_at(file_in(folder), 100, 400); }},
        DamageCase{"index_interior",
                   [](fs::path const& folder) {
                       return damage_middle_page(file_in(folder), "sqlite_autoindex_documents_1", "internal");
                   },
                   false, Told::SetAside, kept_documents},
        DamageCase{"index_leaf",
                   [](fs::path const& folder) {
                       return damage_middle_page(file_in(folder), "sqlite_autoindex_documents_1", "leaf");
                   },
                   false, Told::SetAside, kept_documents},
        DamageCase{"order_index_leaf",
                   [](fs::path const& folder) {
                       return damage_middle_page(file_in(folder), "documents_by_last_user_modified", "leaf");
                   },
                   false, Told::FoundRunning, kept_documents},
        DamageCase{"table_leaf",
                   [](fs::path const& folder) { return damage_middle_page(file_in(folder), "documents", "leaf"); },
                   false, Told::FoundRunning, kept_documents - 10},
        DamageCase{"overflow", [](fs::path const& folder) { return damage_overflow_page(file_in(folder)); }, false,
                   Told::FoundRunning, kept_documents - 1},
        DamageCase{"freelist", [](fs::path const& folder) { return damage_freelist(file_in(folder)); }, false,
                   Told::FoundRunning, kept_documents},
        DamageCase{"log_header", [](fs::path const& folder) { return overwrite_at(log_in(folder), 0, 8); }, true,
                   Told::SetAside, kept_documents},
        DamageCase{"log_salt", [](fs::path const& folder) { return overwrite_at(log_in(folder), 16, 8); }, true,
                   Told::SetAside, kept_documents},
        DamageCase{"log_middle_frame", [](fs::path const& folder) { return damage_middle_frame(log_in(folder)); }, true,
                   Told::SetAside, kept_documents},
        DamageCase{"cut_short", [](fs::path const& folder) { return cut_short(file_in(folder)); }},
        DamageCase{"zero_bytes",
                   [](fs::path const& folder) {
                       fs::resize_file(file_in(folder), 0);
                       return true;
                   }},
        DamageCase{"folder_in_place", [](fs::path const& folder) { return folder_in_place(file_in(folder)); }}),
    [](auto const& info) { return std::string(info.param.kind); });

} // namespace

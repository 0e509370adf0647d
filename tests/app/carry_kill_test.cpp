// The carry-over of a damaged database's documents into a new one, killed (SIGKILL, as a crash or
// a power cut ends it) at points spread over the carry of 5,000 documents: the next start of the
// real application finishes it, lists every document once, tells the user, and leaves no scratch
// copy behind.

#include "application_objects.h"
#include "file_bytes.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "kivo_start.h"

#include "foundation/data/database/database.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t document_count = 5000;
constexpr int wait_ms = 120'000;

// A folder with the database of 5,000 Miravex protocols that an earlier run found damaged, made
// once through the library and copied for every round.
struct Seed {
    QTemporaryDir folder;
    std::set<std::string> ids;
};

std::string one_protocol_text(QString const& folder)
{
    {
        kivo::test::ApplicationObjects const side(folder);
        EXPECT_TRUE(side.loaded());
        side.protocol_registry->manager<data::protocol::miravex::MiravexProtocolManager>()->list_model().emplace(0)->set_name(
            "Carried");
    }
    auto const texts = osr::foundation::data::Database::open_read_only("kivo_db", folder.toStdString())
                           ->load(std::numeric_limits<std::uint64_t>::max(), "protocol", "mvx", "last_user_modified");
    return texts.size() == 1 ? texts.front() : std::string();
}

Seed const& seed()
{
    static auto const made = [] {
        auto seed = std::make_unique<Seed>();
        QTemporaryDir const scratch;
        auto const text = one_protocol_text(scratch.path());
        auto const id = osr::foundation::data::Database::keyed(text).id;
        osr::foundation::data::Database database("kivo_db", {"Kivo", "test"}, seed->folder.path().toStdString());
        std::vector<osr::foundation::data::KeyedText> batch;
        for (std::size_t index = 0; index < document_count; ++index) {
            auto const new_id = fmt::format("00000000-0000-4000-8000-{:012}", index);
            auto copy = text;
            for (auto at = copy.find(id); at != std::string::npos; at = copy.find(id, at + new_id.size()))
                copy.replace(at, id.size(), new_id);
            batch.push_back(osr::foundation::data::Database::keyed(std::move(copy)));
            seed->ids.insert(new_id);
            if (batch.size() == 500) {
                database.write(batch, {}, "protocol", "mvx");
                batch.clear();
            }
        }
        database.close();
        std::ofstream(fs::path(seed->folder.path().toStdString()) / "kivo_db.damage-found") << "a test says so";
        return seed;
    }();
    return *made;
}

// The documents the database `file` holds now, read beside the application writing it; none
// while it cannot be read yet.
std::size_t documents_in(fs::path const& file)
{
    sqlite3* db = nullptr;
    std::size_t count = 0;
    if (sqlite3_open_v2(("file:" + file.string() + "?mode=ro").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr)
        == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM documents", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            count = static_cast<std::size_t>(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

// Where the first start is killed: once the carry is marked, once its scratch copy is there, or
// once the new database holds this many documents.
struct KillPoint {
    char const* name;
    std::optional<std::size_t> documents;
    std::string entry_start;
    friend void PrintTo(KillPoint const& point, std::ostream* os) { *os << point.name; }
};

class KilledCarry : public testing::TestWithParam<KillPoint> {};

TEST_P(KilledCarry, IsFinishedByTheNextStartWithEveryDocumentOnce)
{
    auto const& seeded = seed();
    QTemporaryDir const home;
    fs::path const data(home.filePath(QStringLiteral("xdg_data_home/Ostrel/Kivo")).toStdString());
    fs::create_directories(data);
    fs::copy(seeded.folder.path().toStdString(), data, fs::copy_options::recursive);
    auto const new_file = data / "kivo_db.cblite2" / "db.sqlite3";

    std::size_t at_kill = 0;
    {
        kivo::test::KivoStart first(KIVO_BINARY, home.path(), wait_ms);
        auto const reached = [&] {
            // Before the move the database folder is still the damaged one.
            if (GetParam().documents)
                return kivo::test::any_entry_starting_with(data, "kivo_db.damaged-")
                    && (at_kill = documents_in(new_file)) >= *GetParam().documents;
            return kivo::test::any_entry_starting_with(data, GetParam().entry_start);
        };
        ASSERT_TRUE(first.wait_until(reached)) << first.output().toStdString();
        first.kill();
    }
    bool const unfinished = fs::exists(data / "kivo_db.carry-unfinished");
    std::cout << GetParam().name << ": killed with " << at_kill << " documents carried, "
              << (unfinished ? "unfinished" : "finished") << std::endl;

    kivo::test::KivoStart next(KIVO_BINARY, home.path(), wait_ms);
    auto const listed = QStringLiteral("holds %1 documents [protocol/mvx: %1]").arg(document_count);
    EXPECT_TRUE(next.wait_for_output(listed)) << next.output().toStdString();
    EXPECT_TRUE(next.wait_for_output(QStringLiteral("User interface created"))) << next.output().toStdString();
    EXPECT_EQ(next.terminate(), 0) << next.output().toStdString();

    // The notice is logged as it is added; the killed start never got to it.
    if (unfinished) {
        EXPECT_NE(kivo::test::file_bytes(data / "Kivo.log")
                      .find(fmt::format("Kivo started a new one with the {} documents it could read.", document_count)),
                  std::string::npos);
    }
    EXPECT_FALSE(kivo::test::any_entry_starting_with(data, "kivo_db.carrying-"));
    EXPECT_FALSE(fs::exists(data / "kivo_db.carry-unfinished"));
    std::vector<std::string> kept;
    for (auto const& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().starts_with("kivo_db.damaged-"))
            kept.push_back(entry.path().filename().string());
    EXPECT_EQ(kept.size(), 1U) << testing::PrintToString(kept);
    auto const texts = osr::foundation::data::Database::open_read_only("kivo_db", data)
                           ->load(std::numeric_limits<std::uint64_t>::max(), "protocol", "mvx", "last_user_modified");
    std::set<std::string> ids;
    for (auto const& text : texts)
        ids.insert(osr::foundation::data::Database::keyed(text).id);
    EXPECT_EQ(texts.size(), document_count);
    EXPECT_EQ(ids, seeded.ids);
}

INSTANTIATE_TEST_SUITE_P(
    Points, KilledCarry,
    testing::Values(KillPoint{"marked", std::nullopt, "kivo_db.carry-unfinished"},
                    KillPoint{"copying", std::nullopt, "kivo_db.carrying-"}, KillPoint{"500", 500, {}},
                    KillPoint{"1000", 1000, {}}, KillPoint{"1500", 1500, {}}, KillPoint{"2000", 2000, {}},
                    KillPoint{"2500", 2500, {}}, KillPoint{"3000", 3000, {}}, KillPoint{"3500", 3500, {}},
                    KillPoint{"4000", 4000, {}}),
    [](auto const& info) { return std::string("at_") + info.param.name; });

} // namespace

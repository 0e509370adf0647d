// A file damaged in a few pages still gives every document that lies elsewhere: a list read in
// order goes on past the damage, and leaves out, names and counts only the documents it could not
// read.

#include "foundation/data/database/database.h"

#include "database_test_support.h"
#include "file_bytes.h"
#include "log_capture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace data = osr::foundation::data;
using kivo::test::document;

namespace {

constexpr int stored_count = 200;

class DatabaseDamageTest : public testing::Test {
protected:
    void SetUp() override
    {
        {
            auto const database = open();
            for (int index = 0; index < stored_count; ++index)
                database->store(document(id(index), fmt::format("2026-01-01T00:00:{:02}.{:06}Z", index / 100, index),
                                         std::string(2000, 'x')),
                                "s", "t");
        }
        // Two whole pages in the middle, where the documents lie (SQLite's pages are 4096 bytes).
        constexpr std::uintmax_t page = 4096;
        auto const file = folder() / "docs.cblite2" / "db.sqlite3";
        kivo::test::overwrite_bytes(file, std::filesystem::file_size(file) / 2 / page * page, std::string(2 * page, '\x55'));
    }

    static std::string id(int index) { return fmt::format("doc-{:03}", index); }
    [[nodiscard]] std::filesystem::path folder() const { return dir_.path().toStdString(); }
    [[nodiscard]] std::shared_ptr<data::Database> open() const
    {
        return std::make_shared<data::Database>("docs", data::DatabaseModifier{"Kivo", "test"}, folder());
    }

    // The ids the texts hold, in the order read.
    static std::vector<std::string> ids_of(std::vector<std::string> const& texts)
    {
        std::vector<std::string> ids;
        for (auto const& text : texts)
            ids.push_back(nlohmann::json::parse(text)["common"]["id"].get<std::string>());
        return ids;
    }

    // Every document is read or named as left out, once, and those read keep the lists' order.
    static void expect_each_read_or_left_out(std::vector<std::string> const& read, data::Database const& database)
    {
        auto const met = database.damage_met();
        ASSERT_EQ(met.size(), 1U);
        EXPECT_EQ(met.front().scope, "s");
        auto const& left_out = met.front().left_out;
        EXPECT_FALSE(left_out.empty()) << "the damage lies on the documents' pages";
        EXPECT_TRUE(std::ranges::is_sorted(read));
        std::set<std::string> all(read.begin(), read.end());
        EXPECT_EQ(all.size(), read.size()) << "no document is read twice";
        all.insert(left_out.begin(), left_out.end());
        EXPECT_EQ(all.size(), read.size() + left_out.size()) << "no document both read and left out";
        EXPECT_EQ(all.size(), static_cast<std::size_t>(stored_count));
    }

private:
    QTemporaryDir dir_;
};

TEST_F(DatabaseDamageTest, AListReadInOrderGoesOnPastTheDamage)
{
    auto const database = open();
    kivo::test::LogCapture const log;
    std::vector<std::string> texts;
    database->load_in_batches("s", "t", "last_user_modified", 16, [&texts](std::vector<std::string>& batch) {
        texts.insert(texts.end(), batch.begin(), batch.end());
    });

    auto const read = ids_of(texts);
    expect_each_read_or_left_out(read, *database);
    EXPECT_TRUE(database->met_damage());
    auto const met = database->damage_met();
    for (auto const& left_out : met.front().left_out)
        EXPECT_TRUE(log.contains("Document " + left_out + " of collection s/t lies on a damaged page of the database and is left out"));
}

TEST_F(DatabaseDamageTest, AListOfSummariesGoesOnPastTheDamage)
{
    auto const database = open();
    std::vector<std::string> read;
    database->load_listed_in_batches("s", "t", 16, [&read](std::vector<data::ListedText>& batch) {
        for (auto const& text : batch)
            read.push_back(text.id);
    });

    expect_each_read_or_left_out(read, *database);
}

// Naming the collections reads an index of the documents: where that meets a damaged page, the
// handle has met damage as a list's read that meets one has, though no collection is named by it.
TEST(DatabaseDamage, NamingTheCollectionsPastADamagedPageIsDamageMet)
{
    QTemporaryDir const dir;
    std::filesystem::path const folder(dir.path().toStdString());
    {
        data::Database database("docs", data::DatabaseModifier{"Kivo", "test"}, folder);
        for (int index = 0; index < 50; ++index)
            database.store(document(fmt::format("doc-{:03}", index), "2026-01-01T00:00:00Z", std::string(100, 'x')), "s",
                           index % 2 == 0 ? "t" : "u");
    }
    // The roots of the documents' indexes (the layout makes them right after the table's).
    constexpr std::uintmax_t page = 4096;
    kivo::test::overwrite_bytes(folder / "docs.cblite2" / "db.sqlite3", 2 * page, std::string(2 * page, '\x55'));
    data::Database const database("docs", data::DatabaseModifier{"Kivo", "test"}, folder);
    ASSERT_FALSE(database.met_damage());

    static_cast<void>(database.collections());

    EXPECT_TRUE(database.met_damage());
}

} // namespace

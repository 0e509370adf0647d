#include "data/database/application_database.h"

#include "folder_contents.h"
#include "log_capture.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_modifier.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

osr::foundation::data::DatabaseModifier const test_modifier{"Kivo", "test"};

void write_file(fs::path const& path, std::string const& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

fs::path sqlite_file(fs::path const& directory)
{
    return directory / "kivo_db.cblite2" / "db.sqlite3";
}

// A real database cut short: its header is intact, its pages are not.
std::string truncated_database(fs::path const& scratch)
{
    {
        osr::foundation::data::Database database("kivo_db", test_modifier, scratch);
        for (int index = 0; index < 200; ++index)
            database.store(nlohmann::json{{"id", std::to_string(index)}, {"text", std::string(2000, 'x')}}, "s", "t");
    }
    std::ifstream in(sqlite_file(scratch), std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    return bytes.substr(0, bytes.size() / 3);
}

class DamagedDatabase : public testing::TestWithParam<std::string> {};

// A damaged database is moved aside whole, byte for byte, and the run goes on with a new one.
TEST_P(DamagedDatabase, IsMovedAsideAndANewOneStarts)
{
    QTemporaryDir dir;
    QTemporaryDir scratch;
    fs::path const directory(dir.path().toStdString());
    auto const bytes = GetParam() == "truncated" ? truncated_database(scratch.path().toStdString())
                                                 : std::string("this is not a database, only text in its place\n");
    write_file(sqlite_file(directory), bytes);
    auto const before = kivo::test::folder_contents(directory / "kivo_db.cblite2");
    kivo::test::LogCapture const log;

    auto const opened = data::database::open_application_database("kivo_db", test_modifier, directory);

    ASSERT_TRUE(opened.has_value()) << opened.error();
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

INSTANTIATE_TEST_SUITE_P(Files, DamagedDatabase, testing::Values("garbage", "truncated"));

// A sound database stays where it is, with its documents.
TEST(ApplicationDatabase, ASoundDatabaseIsOpenedAsItIs)
{
    QTemporaryDir dir;
    fs::path const directory(dir.path().toStdString());
    osr::foundation::data::Database("kivo_db", test_modifier, directory).store(nlohmann::json{{"id", "kept"}}, "s", "t");

    auto const opened = data::database::open_application_database("kivo_db", test_modifier, directory);

    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(opened->database->contains("kept", "s", "t"));
    EXPECT_TRUE(opened->damaged_kept_at.empty());
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(directory)), 1);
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

    auto const opened = data::database::open_application_database("kivo_db", test_modifier, directory);

    ASSERT_FALSE(opened.has_value());
    // Untranslated here: the id stands for the text.
    EXPECT_EQ(opened.error(), "database-cannot-open");
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(directory)), 1);
    EXPECT_TRUE(std::ranges::any_of(log.texts(), [&](std::string const& text) {
        return text.find("in '" + directory.string() + "' cannot be opened") != std::string::npos
            && text.find("is not a folder") != std::string::npos;
    }));
}

} // namespace

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_check.h"

#include "database_test_support.h"
#include "file_bytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stop_token>
#include <iterator>
#include <string>

namespace data = osr::foundation::data;
namespace fs = std::filesystem;

namespace {

data::DatabaseModifier const check_modifier{"Kivo", "test"};
constexpr int logged_documents = 100;

std::uint32_t big_endian_at(std::string const& bytes, std::size_t offset)
{
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < 4; ++index)
        number = (number << 8) | static_cast<unsigned char>(bytes[offset + index]);
    return number;
}

std::string document_id(int index)
{
    return "logged-" + std::to_string(index);
}

class DatabaseCheckTest : public testing::Test {
public:
    [[nodiscard]] fs::path folder() const { return dir_.path().toStdString(); }
    [[nodiscard]] fs::path file() const { return folder() / "kivo_db.cblite2" / "db.sqlite3"; }
    [[nodiscard]] fs::path log() const { return folder() / "kivo_db.cblite2" / "db.sqlite3-wal"; }

    // The database as a process leaves it that ends without closing it: its last documents are
    // in the write-ahead log only. `more` runs on the open database (and its file) before it is
    // copied.
    void leave_open(std::function<void(data::Database&, fs::path const&)> const& more = {}) const
    {
        QTemporaryDir scratch;
        fs::path const open_folder(scratch.path().toStdString());
        data::Database database("kivo_db", check_modifier, open_folder);
        for (int index = 0; index < logged_documents; ++index)
            database.store(kivo::test::document(document_id(index)), "s", "t");
        if (more)
            more(database, open_folder / "kivo_db.cblite2" / "db.sqlite3");
        fs::copy(open_folder / "kivo_db.cblite2", folder() / "kivo_db.cblite2", fs::copy_options::recursive);
    }

    // The offset of frame `index` of the log and the log's page size.
    [[nodiscard]] std::pair<std::uintmax_t, std::uint32_t> frame(std::size_t index) const
    {
        auto const page_size = big_endian_at(kivo::test::file_bytes(log()), 8);
        return {32 + index * (24 + std::uintmax_t{page_size}), page_size};
    }

    [[nodiscard]] std::size_t frames() const
    {
        auto const [first, page_size] = frame(0);
        return (fs::file_size(log()) - first) / (24 + page_size);
    }

    // How many of the logged documents a database opened on the folder holds.
    [[nodiscard]] int documents_found() const
    {
        data::Database database("kivo_db", check_modifier, folder());
        int found = 0;
        for (int index = 0; index < logged_documents; ++index)
            found += database.contains(document_id(index), "s", "t") ? 1 : 0;
        return found;
    }

private:
    QTemporaryDir dir_;
};

// A log that SQLite would replay whole is no damage: after a crash, with a transaction cut off at
// its end, and with frames of an earlier round of the log behind the current ones.
TEST_F(DatabaseCheckTest, ALogSQLiteReplaysWholeIsSound)
{
    struct Case {
        char const* what;
        std::function<void(data::Database&, fs::path const&)> more;
        std::function<void(DatabaseCheckTest const&)> after;
    };
    std::vector<Case> const cases{
        {"crashed", {}, {}},
        {"a transaction cut off",
         {},
         [](DatabaseCheckTest const& test) {
             // A frame of the log's round that never got its page, then half a frame.
             auto const page_size = test.frame(0).second;
             auto const salts = kivo::test::file_bytes(test.log()).substr(16, 8);
             std::string const frame_header = std::string("\0\0\0\1", 4) + std::string(4, '\0') + salts + std::string(8, '\7');
             std::ofstream(test.log(), std::ios::binary | std::ios::app)
                 << frame_header << std::string(page_size, 'x') << frame_header << std::string(page_size / 2, 'x');
         }},
        {"an earlier round behind",
         [](data::Database& database, fs::path const& file) {
             sqlite3* db = nullptr;
             // The log starts over at its beginning with the next write; the earlier frames stay.
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "PRAGMA wal_checkpoint(RESTART)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             database.store(kivo::test::document("after the restart"), "s", "t");
         },
         {}},
    };
    for (auto const& [what, more, after] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder() / "kivo_db.cblite2");
        leave_open(more);
        if (after)
            after(*this);

        auto const check = data::check_database_at_open("kivo_db", folder());

        EXPECT_EQ(check.state, data::DatabaseCheck::Sound) << check.reason;
        EXPECT_EQ(data::check_database("kivo_db", folder()), data::DatabaseCheck::Sound);
        EXPECT_EQ(documents_found(), logged_documents);
    }
}

// SQLite drops a log whose header fails, and the rest of a log from a frame that fails: the
// documents committed in it would be gone at the next checkpoint, without a word. The check at
// open finds both, before anything is opened.
TEST_F(DatabaseCheckTest, ALogThatWouldLoseCommittedDocumentsIsDamage)
{
    struct Case {
        char const* what;
        std::function<void(DatabaseCheckTest const&)> damage;
        char const* reason;
    };
    std::vector<Case> const cases{
        {"header",
         [](DatabaseCheckTest const& test) { kivo::test::overwrite_bytes(test.log(), 0, std::string(32, '\xAB')); },
         "its write-ahead log is damaged: its header is not that of a write-ahead log"},
        {"header checksum",
         [](DatabaseCheckTest const& test) { kivo::test::overwrite_bytes(test.log(), 24, std::string(8, '\x5A')); },
         "its write-ahead log is damaged: its header fails its checksum"},
        {"frame",
         [](DatabaseCheckTest const& test) {
             auto const [offset, page_size] = test.frame(test.frames() / 2);
             kivo::test::overwrite_bytes(test.log(), offset + 24 + page_size / 2, std::string(16, '\xCD'));
         },
         "its write-ahead log is damaged: frame "},
    };
    for (auto const& [what, damage, reason] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder() / "kivo_db.cblite2");
        leave_open();
        damage(*this);

        auto const check = data::check_database_at_open("kivo_db", folder());

        EXPECT_EQ(check.state, data::DatabaseCheck::Damaged);
        EXPECT_TRUE(check.reason.starts_with(reason)) << check.reason;
        EXPECT_EQ(data::check_database("kivo_db", folder()), data::DatabaseCheck::Damaged);
        // Opened as it is, the database has lost committed documents.
        EXPECT_LT(documents_found(), logged_documents);
    }
}

// The check at open reads what does not grow with the database; damage further in is for the
// check of every page.
TEST_F(DatabaseCheckTest, DamagedPagesAreFoundByTheCheckOfEveryPage)
{
    {
        data::Database database("kivo_db", check_modifier, folder());
        for (int index = 0; index < 200; ++index)
            database.store(kivo::test::document(document_id(index), {}, std::string(2000, 'x')), "s", "t");
    }
    auto const size = fs::file_size(file());
    kivo::test::overwrite_bytes(file(), size / 2, std::string(4096, '\x55'));

    EXPECT_EQ(data::check_database_at_open("kivo_db", folder()).state, data::DatabaseCheck::Sound);
    EXPECT_EQ(data::check_database_pages("kivo_db", folder()).state, data::DatabaseCheck::Damaged);
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(data::check_database_pages("kivo_db", folder(), stopped.get_token()).state, data::DatabaseCheck::Unknown);
}

// What the header of the main file tells is checked at open: a file of another kind, one shorter
// than its header counts, and an empty one.
TEST_F(DatabaseCheckTest, AMainFileThatIsNoDatabaseOrIsCutShortIsDamage)
{
    {
        data::Database database("kivo_db", check_modifier, folder());
        for (int index = 0; index < 200; ++index)
            database.store(kivo::test::document(document_id(index), {}, std::string(2000, 'x')), "s", "t");
    }
    auto const bytes = kivo::test::file_bytes(file());
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 3);
    auto const cut = data::check_database_at_open("kivo_db", folder());
    EXPECT_EQ(cut.state, data::DatabaseCheck::Damaged);
    EXPECT_TRUE(cut.reason.find("while its header counts") != std::string::npos) << cut.reason;

    std::ofstream(file(), std::ios::binary | std::ios::trunc) << "not a database, only text in its place\n";
    EXPECT_EQ(data::check_database_at_open("kivo_db", folder()).state, data::DatabaseCheck::Damaged);
    // Opening lays out a new file at once: an empty one lost what it held.
    std::ofstream(file(), std::ios::binary | std::ios::trunc).close();
    auto const empty = data::check_database_at_open("kivo_db", folder());
    EXPECT_EQ(empty.state, data::DatabaseCheck::Damaged);
    EXPECT_EQ(empty.reason, "the file is empty");
    fs::remove(file());
    EXPECT_EQ(data::check_database_at_open("kivo_db", folder()).state, data::DatabaseCheck::Absent);
}

} // namespace

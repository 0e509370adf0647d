/*
 * Runs the migrations that copy documents from one database into another, and checks what arrives,
 * what is logged and what the application controller reports meanwhile. A test writes its source
 * database to disk, starts a migration through an import, the legacy call or start_migration
 * itself, and where one begins waits for the controller to report its end before reading the
 * target. The begin and end callbacks of the fixture join the migrations to the controller, so a
 * spy on its signal shows how often the state changed. What a test compares on disk it reads after
 * the migrator, which holds the source open, has been deleted.
 */
#include "data/database/database_migration.h"

#include "controllers/app_controller.h"
#include "data/database/application_database.h"

#include "file_bytes.h"
#include "folder_contents.h"
#include "log_capture.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_migrator.h"
#include "foundation/util/data_location.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using controllers::AppController;

namespace fs = std::filesystem;
using osr::foundation::data::Database;
using osr::foundation::data::DatabaseModifier;

namespace {

// AnImportLeavesItsSourceAsItWas expects this to be the one modifier its source lists after an
// import, so the databases made here share it.
DatabaseModifier const modifier{"Kivo tests", "1"};

// The id sits under "common", one of the two places the registered check accepts; with neither,
// the text would not count as a document.
nlohmann::ordered_json document(std::string const& id)
{
    // nlohmann makes an object of a braced list whose elements are all pairs beginning with a
    // string, so both levels become objects and not arrays.
    return {{"derived_version", "1"},
            {"common", {{"id", id}, {"last_user_modified", "2026-01-02T03:04:05.000000Z"}}}};
}

// A database "name" in `folder` holding one document in each of the given collections.
void make_source(fs::path const& folder, std::string const& name,
                 std::vector<std::pair<std::string, std::string>> const& collections)
{
    // The handle closes when the function returns, so the import that follows finds a source no
    // one else has open.
    Database source(name, modifier, folder);
    // Ids follow the order of the list: the third collection gets the id ending in 0003. The fixed
    // part leaves room for one digit, so a list may name nine collections at most.
    int number = 0;
    for (auto const& [scope, type] : collections)
        source.store(document("00000000-0000-0000-0000-00000000000" + std::to_string(++number)), scope, type);
}

// Reads the table with SQLite directly, past the Database class. The result is empty when the
// table has no rows, but also when the file does not open or the query cannot be prepared.
std::vector<std::string> watermark_keys(fs::path const& database_folder)
{
    sqlite3* db = nullptr;
    std::vector<std::string> keys;
    if (sqlite3_open_v2((database_folder / "db.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT DISTINCT key FROM watermarks", -1, &statement, nullptr);
        // A statement that could not be prepared stays null, and is then neither stepped nor a
        // problem for sqlite3_finalize, which ignores null.
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            keys.emplace_back(reinterpret_cast<char const*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    // Outside the condition because SQLite usually hands out a handle even when opening fails, and
    // that one has to be closed too.
    sqlite3_close(db);
    return keys;
}

// `folder` seen read-only at `at`, as on read-only media, while it lives.
class ReadOnlyView {
public:
    ReadOnlyView(fs::path const& folder, fs::path at) : at_(std::move(at))
    {
        fs::create_directories(at_);
        mounted_ = ::mount(folder.c_str(), at_.c_str(), nullptr, MS_BIND, nullptr) == 0;
        // Linux ignores MS_RDONLY in the call that creates a bind mount, so a second call remounts
        // it read-only. If that fails the writable view is taken down again, and mounted() says
        // false rather than let a test run on a folder it could write to.
        if (mounted_ && ::mount(nullptr, at_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            ::umount(at_.c_str());
            mounted_ = false;
        }
    }
    // Must run before the temporary folder is removed, as the mount point lies inside it; a view
    // local to the test body goes before the fixture does.
    ~ReadOnlyView()
    {
        if (mounted_)
            ::umount(at_.c_str());
    }
    // A copy would unmount the same folder a second time.
    ReadOnlyView(ReadOnlyView const&) = delete;
    ReadOnlyView& operator=(ReadOnlyView const&) = delete;
    [[nodiscard]] bool mounted() const { return mounted_; }

private:
    fs::path at_;
    bool mounted_ = false;
};

// Gives each test an empty target database in a temporary folder of its own, and a controller that
// hears of migrations through the same kind of callbacks as at start-up.
class DatabaseMigration : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on a folder that
        // was not created.
        ASSERT_TRUE(work.isValid());
        database = std::make_shared<Database>("target_db", modifier, folder());
    }

    [[nodiscard]] fs::path folder() const { return fs::path(work.path().toStdString()); }
    // The data folder whose database the imports go into.
    [[nodiscard]] data::database::DataFolder target() const { return data::database::DataFolder(folder(), "target_db"); }
    // Tests assert on the result: while the copy still runs, what the target lacks proves nothing.
    bool wait_until_migrated() const
    {
        return kivo::test::wait_for([this] { return !app_controller->database_migrating(); }, 10000);
    }
    // Once migrated: the migrator, with its handle of the source, goes.
    static void let_the_migrator_go() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared first and so destroyed last: the fixture lets go of its database before the folder
    // under it is deleted.
    QTemporaryDir work;
    QObject context;
    // Stands before the callbacks because their initialiser copies this pointer; each callback
    // then shares ownership of the controller.
    std::shared_ptr<AppController> app_controller = std::make_shared<AppController>();
    // As start-up connects them.
    data::database::MigrationProgress const progress{
        .begin = [controller = app_controller] { controller->begin_database_migration(); },
        .end = [controller = app_controller] { controller->end_database_migration(); },
    };
    std::shared_ptr<Database> database;
};

} // namespace

TEST_F(DatabaseMigration, NothingToMigrateStartsNothingAndSaysNothing)
{
    // The spy comes before the calls, as it counts only signals emitted after it was made.
    QSignalSpy const migrating(app_controller.get(), &AppController::database_migrating_changed);
    kivo::test::LogCapture const log;

    data::database::legacy_plq_db_migration(&context, progress, database, "Ostrel");
    data::database::import_database_from_path(&context, progress, database, target(), {});

    EXPECT_EQ(migrating.count(), 0);
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(DatabaseMigration, AMissingImportPathIsOnlyLogged)
{
    QSignalSpy const migrating(app_controller.get(), &AppController::database_migrating_changed);
    kivo::test::LogCapture const log;
    auto const missing = QString::fromStdString((folder() / "missing.cblite2").string());

    data::database::import_database_from_path(&context, progress, database, target(), missing);

    // The whole list is compared, so a second log line would fail the test as well.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Database import path does not exist: " + missing.toStdString()});
    EXPECT_EQ(migrating.count(), 0);
    // Looking for the source must not create a database at the path that was missing.
    EXPECT_FALSE(fs::exists(folder() / "missing.cblite2"));
}

// What the reader models registered is copied, a model added later too; what none registered
// (the Zorvane's protocols, which the application does not keep) is not.
TEST_F(DatabaseMigration, ImportCopiesTheRegisteredCollectionsWhileMigrating)
{
    // The ids below follow this order: the unregistered collection is sixth, so 6 is the id that
    // must not arrive, and 7 belongs to the later model.
    make_source(folder(), "other", {{"protocol", "plq"}, {"assay", "plq"}, {"protocol", "mvx"}, {"assay", "mvx"},
                                    {"protocol", "undecided"}, {"protocol", "zrv"}, {"protocol", "a-later-model"}});
    QSignalSpy const migrating(app_controller.get(), &AppController::database_migrating_changed);

    data::database::import_database_from_path(&context, progress, database, target(),
                                              QString::fromStdString((folder() / "other.cblite2").string()));

    // The state is raised before the import call returns, while the documents are there for
    // certain only after the wait.
    EXPECT_TRUE(app_controller->database_migrating());
    ASSERT_TRUE(wait_until_migrated());
    // One change when the migration begins and one when it ends.
    EXPECT_EQ(migrating.count(), 2);
    for (auto const& [id, scope, type] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"1", "protocol", "plq"},
                                                                        {"2", "assay", "plq"},
                                                                        {"3", "protocol", "mvx"},
                                                                        {"4", "assay", "mvx"},
                                                                        {"5", "protocol", "undecided"},
                                                                        {"7", "protocol", "a-later-model"}})
        EXPECT_TRUE(database->contains("00000000-0000-0000-0000-00000000000" + id, scope, type)) << scope << type;
    EXPECT_FALSE(database->contains("00000000-0000-0000-0000-000000000006", "protocol", "zrv"));
    // An import leaves no watermark in the target, whereas the legacy migration leaves one, as the
    // test of both together shows.
    EXPECT_TRUE(watermark_keys(folder() / "target_db.cblite2").empty());
}

// With the separator at its end the path has an empty last component, so a database name taken
// from it as it stands would be empty.
TEST_F(DatabaseMigration, ADatabaseFolderNamedWithATrailingSeparatorIsImported)
{
    make_source(folder(), "other", {{"protocol", "plq"}});
    kivo::test::LogCapture const log;

    data::database::import_database_from_path(&context, progress, database, target(),
                                              QString::fromStdString((folder() / "other.cblite2").string() + "/"));

    ASSERT_TRUE(wait_until_migrated());
    EXPECT_TRUE(database->contains("00000000-0000-0000-0000-000000000001", "protocol", "plq"))
        << (log.texts().empty() ? std::string() : log.texts().front());
}

TEST_F(DatabaseMigration, AnImportLeavesItsSourceAsItWas)
{
    make_source(folder(), "other", {{"protocol", "plq"}, {"assay", "mvx"}});
    auto const source = folder() / "other.cblite2";
    // Taken once make_source has closed its handle, so that the files are at rest.
    auto const before = kivo::test::folder_contents(source);

    data::database::import_database_from_path(&context, progress, database, target(), QString::fromStdString(source.string()));
    ASSERT_TRUE(wait_until_migrated());
    // An open SQLite handle can keep files of its own beside the database, so the migrator's has
    // to go before the folder is compared.
    let_the_migrator_go();

    EXPECT_TRUE(database->contains("00000000-0000-0000-0000-000000000002", "assay", "mvx"));
    EXPECT_EQ(kivo::test::folder_contents(source), before);
    // Opened only after the contents were compared, so this handle cannot affect that comparison.
    EXPECT_EQ(Database::open_read_only("other", folder())->modifiers(), std::vector<DatabaseModifier>{modifier});
}

TEST_F(DatabaseMigration, ADatabaseOnReadOnlyMediaIsImported)
{
    // Written through the ordinary path first, since nothing can be created through the read-only
    // view.
    make_source(folder() / "media", "other", {{"protocol", "mvx"}});
    ReadOnlyView const media(folder() / "media", folder() / "mounted");
    if (!media.mounted())
        GTEST_SKIP() << "a read-only view needs the right to mount: " << std::strerror(errno);
    kivo::test::LogCapture const log;

    data::database::import_database_from_path(&context, progress, database, target(),
                                              QString::fromStdString((folder() / "mounted" / "other.cblite2").string()));
    ASSERT_TRUE(wait_until_migrated());
    // A file still open below the mount would make the unmount at the end of the test fail as
    // busy.
    let_the_migrator_go();

    EXPECT_TRUE(database->contains("00000000-0000-0000-0000-000000000001", "protocol", "mvx"))
        << (log.texts().empty() ? std::string() : log.texts().front());
}

TEST_F(DatabaseMigration, LegacyAndImportTogetherMigrateUntilBothHaveFinished)
{
    // This folder is found through data_location and not made under the fixture's own, so the test
    // removes it itself at the end.
    auto const legacy_folder = osr::foundation::util::data_location("Maker/Pelquin");
    make_source(legacy_folder, "plq_db", {{"protocol", "plq"}, {"assay", "plq"}, {"protocol", "mvx"}});
    // Both sources number from 1, but their documents with the id ending in 0001 lie in different
    // collections and do not collide in the target.
    make_source(folder(), "other", {{"protocol", "undecided"}});
    QSignalSpy const migrating(app_controller.get(), &AppController::database_migrating_changed);

    data::database::legacy_plq_db_migration(&context, progress, database, "Maker");
    data::database::import_database_from_path(&context, progress, database, target(),
                                              QString::fromStdString((folder() / "other.cblite2").string()));

    // Two migrations have begun, yet the state changed once: the second begin finds it already
    // raised. The first end leaves it raised and the second lowers it, which makes the two changes
    // expected after the wait.
    EXPECT_EQ(migrating.count(), 1);
    ASSERT_TRUE(wait_until_migrated());
    EXPECT_EQ(migrating.count(), 2);
    EXPECT_TRUE(database->contains("00000000-0000-0000-0000-000000000001", "protocol", "plq"));
    EXPECT_TRUE(database->contains("00000000-0000-0000-0000-000000000002", "assay", "plq"));
    EXPECT_FALSE(database->contains("00000000-0000-0000-0000-000000000003", "protocol", "mvx"))
        << "the legacy migration copies single-cuvette documents only";
    // The one key comes from the legacy migration; the import running beside it adds none.
    EXPECT_EQ(watermark_keys(folder() / "target_db.cblite2"),
              std::vector<std::string>{"plq_last_user_modified_watermark"});
    fs::remove_all(legacy_folder);
}

TEST_F(DatabaseMigration, ThingsThatAreNoOtherDatabaseAreRefused)
{
    auto const own_folder = data::database::DataFolder::application().directory();
    // The application's database has to exist on disk, or the first two cases would be reported as
    // missing paths instead of being refused.
    auto const own = std::make_shared<Database>(std::string(data::database::application_database_name), modifier,
                                                own_folder);
    auto const plain_file = folder() / "notes.txt";
    { std::ofstream(plain_file) << "not a database"; }
    QSignalSpy const migrating(app_controller.get(), &AppController::database_migrating_changed);

    struct Case {
        fs::path path;
        std::string log_line;
    };
    // The second path is the first with a trailing separator and must be recognised as the same
    // folder. The third lacks the extension, so nothing exists there; the fourth exists but is a
    // plain file.
    std::vector<Case> const cases{
        {own_folder / "kivo_db.cblite2", "Refusing to import the application's own database: "},
        {own_folder / "kivo_db.cblite2" / "", "Refusing to import the application's own database: "},
        {own_folder / "kivo_db", "Database import path does not exist: "},
        {plain_file, "Could not import database from "},
    };
    for (auto const& [path, log_line] : cases) {
        // A new capture for each case, so the single line expected is that of this path alone.
        kivo::test::LogCapture const log;
        data::database::import_database_from_path(&context, progress, own, data::database::DataFolder::application(),
                                                  QString::fromStdString(path.string()));
        ASSERT_EQ(log.texts().size(), 1U) << path;
        // Only the beginning is compared, which leaves room for a reason after the path.
        EXPECT_TRUE(log.texts().front().starts_with(log_line + path.string())) << log.texts().front();
    }
    EXPECT_EQ(migrating.count(), 0);
    EXPECT_FALSE(fs::exists(folder() / "notes.cblite2"));
}

// What became of an import is told once: at once where it never began (nothing there, the
// application's own database, one the checks at open find damaged, of which nothing is read), else
// when the copy ended.
TEST_F(DatabaseMigration, WhatBecameOfAnImportIsTold)
{
    using Failure = data::database::DatabaseImport::Failure;
    // The two sources hold the same id in different collections, so the checks at the end can tell
    // which of them was copied.
    make_source(folder(), "whole", {{"protocol", "mvx"}});
    make_source(folder(), "damaged", {{"protocol", "plq"}});
    // The first 100 bytes of an SQLite file are its header; without a valid one the file is not
    // recognised as a database.
    kivo::test::overwrite_bytes(folder() / "damaged.cblite2" / "db.sqlite3", 0, std::string(100, '\x55'));
    struct Case {
        fs::path path;
        data::database::DatabaseImport told;
    };
    for (auto const& [path, expected] :
         {Case{folder() / "whole.cblite2", {.begun = true}}, Case{folder() / "missing.cblite2", {.failure = Failure::Missing}},
          Case{target().database(), {.failure = Failure::OwnDatabase}},
          Case{folder() / "damaged.cblite2", {.failure = Failure::Damaged}}}) {
        std::vector<data::database::DatabaseImport> told;
        data::database::import_database_from_path(&context, progress, database, target(),
                                                  QString::fromStdString(path.string()),
                                                  [&told](data::database::DatabaseImport const& outcome) { told.push_back(outcome); });
        // The callback writes into a vector of this round of the loop, so the round may not end
        // before it was called.
        ASSERT_TRUE(kivo::test::wait_for([&told] { return !told.empty(); }, 10000)) << path;
        ASSERT_TRUE(wait_until_migrated());
        // Comparing the whole list also catches an outcome told twice by then.
        EXPECT_EQ(told, std::vector<data::database::DatabaseImport>{expected}) << path;
    }
    EXPECT_TRUE(database->contains("00000000-0000-0000-0000-000000000001", "protocol", "mvx"));
    EXPECT_FALSE(database->contains("00000000-0000-0000-0000-000000000001", "protocol", "plq"));
}

TEST_F(DatabaseMigration, AMigratorThatFailsToStartLowersTheCountAgain)
{
    make_source(folder(), "other", {{"protocol", "plq"}});
    auto const source = std::make_shared<Database>("other", modifier, folder());
    auto migrator = std::make_unique<osr::foundation::data::DatabaseMigrator>(
        database, source, std::vector<osr::foundation::data::DatabaseMigrationSpec>{{"protocol", "plq"}},
        std::string());
    // Started here already, so that the start inside start_migration throws.
    migrator->start();
    QSignalSpy const migrating(app_controller.get(), &AppController::database_migrating_changed);

    EXPECT_THROW(data::database::detail::start_migration(&context, progress, database, std::move(migrator)),
                 std::logic_error);

    EXPECT_FALSE(app_controller->database_migrating());
    // The state was raised before the failing start and lowered again on the way out; without the
    // second change the application would go on reporting a migration.
    EXPECT_EQ(migrating.count(), 2);
}

// The count after a migration runs on the window's thread: one that fails (here on a handle closed
// meanwhile) is only logged, the migration ends and its migrator goes.
TEST_F(DatabaseMigration, ACountThatFailsAfterTheMigrationIsOnlyLogged)
{
    make_source(folder(), "other", {{"protocol", "plq"}});
    // With no collections to copy, the closed target gives the copy nothing to fail on, and the
    // failure comes from the count.
    auto migrator = std::make_unique<osr::foundation::data::DatabaseMigrator>(
        database, Database::open_read_only("other", folder()), std::vector<osr::foundation::data::DatabaseMigrationSpec>{},
        std::string());
    // Taken before the pointer is moved away; it turns null by itself when the migrator is
    // deleted.
    QPointer<osr::foundation::data::DatabaseMigrator> const migrating(migrator.get());
    database->close();
    kivo::test::LogCapture const log;

    data::database::detail::start_migration(&context, progress, database, std::move(migrator));
    ASSERT_TRUE(wait_until_migrated());
    // The deletion is deferred, so its event has to be delivered before the pointer can be
    // expected to be null.
    let_the_migrator_go();

    EXPECT_TRUE(log.contains("The documents of the database could not be counted after the migration: The database is closed"));
    EXPECT_TRUE(migrating.isNull());
}

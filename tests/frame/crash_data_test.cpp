/*
 * Checks how crash files are backed up, how the crash reporter's messages reach the log, and which
 * release name and database path the reporter is given. The backup tests lay out files of chosen
 * ages in a temporary folder, run backup_crash_data on it once, and then look at the files on disk
 * and the captured log lines. The age of a file decides which dumps survive, so the tests set
 * modification times instead of waiting. The level mapping is checked as a table, and the log
 * callback through a small variadic helper.
 */
#include "frame/crash_data.h"

#include "log_capture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdarg>

using frame::backup_crash_data;
using frame::sentry_database_path;
using frame::sentry_log_callback;
using frame::sentry_log_level;
using frame::sentry_release;

namespace {

// A log directory with the crash reporter's folder; file times count in minutes from now back.
class CrashBackup : public testing::Test {
protected:
    // Writes the relative path as the file's content, so a test can later read a backed-up file
    // and tell which source it came from. An ASSERT that fails here leaves only this helper, not
    // the test that called it.
    void add(QString const& relative_path, int minutes_old = 0)
    {
        auto const path = folder_.filePath(relative_path);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(relative_path.toUtf8());
        file.flush(); // a later flush would set the modification time again
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutes_old), QFileDevice::FileModificationTime);
    }
    // Lists only files directly in crash_backup, sorted by name. QDir matches name filters without
    // regard to letter case by default, so "*.dmp" would also list "notes.DMP".
    [[nodiscard]] QStringList backup(QString const& filter = QStringLiteral("*")) const
    {
        return QDir(folder_.filePath(QStringLiteral("crash_backup"))).entryList({filter}, QDir::Files, QDir::Name);
    }
    [[nodiscard]] QString path(QString const& relative_path) const { return folder_.filePath(relative_path); }

    QTemporaryDir folder_;
    kivo::test::LogCapture log_;
};

TEST_F(CrashBackup, WithoutCrashFolderNothingHappens)
{
    backup_crash_data(folder_.path());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("crash_backup"))));
    EXPECT_TRUE(log_.texts().empty());
}

// Five old dumps and two new ones make 7. The newest five are new1 and new2, at 1 and 2 minutes,
// then old1 to old3, at 101 to 103 minutes; old4 and old5 are removed. The dump in the hidden
// folder is not counted, and the one in "deep" is backed up without its subfolder.
TEST_F(CrashBackup, KeepsTheNewestFiveDumpsAndEveryLastCrash)
{
    for (int i = 1; i <= 5; ++i)
        add(QStringLiteral("crash_backup/old%1.dmp").arg(i), 100 + i);
    add(QStringLiteral("sentry/reports/new1.dmp"), 1);
    add(QStringLiteral("sentry/reports/deep/new2.dmp"), 2);
    add(QStringLiteral("sentry/last_crash"), 3);
    add(QStringLiteral("sentry/reports/.hidden/skipped.dmp"), 3);
    add(QStringLiteral("sentry/notes.txt"), 3);

    backup_crash_data(folder_.path());

    EXPECT_EQ(backup(QStringLiteral("*.dmp")),
              (QStringList{"new1.dmp", "new2.dmp", "old1.dmp", "old2.dmp", "old3.dmp"}));
    EXPECT_TRUE(backup().contains(QStringLiteral("last_crash")));
    // A file that is neither a dump nor last_crash is left in the reporter's folder.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("sentry/notes.txt"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("sentry/reports/.hidden/skipped.dmp"))));
    EXPECT_TRUE(log_.contains("Found 7 dmp files in backup, removing oldest ones."));
    EXPECT_TRUE(log_.contains("Backing up crash data to: " + path(QStringLiteral("crash_backup")).toStdString()));
}

TEST_F(CrashBackup, ExactlyFiveDumpsAreKeptWithoutPruning)
{
    for (int i = 1; i <= 4; ++i)
        add(QStringLiteral("crash_backup/old%1.dmp").arg(i), 10 + i);
    // This has the name of a dump already in the backup and must replace it: four old dumps and
    // two incoming ones then make five, not six, which is just within the limit.
    add(QStringLiteral("sentry/reports/old1.dmp"), 1);
    add(QStringLiteral("sentry/reports/new.dmp"), 1);
    add(QStringLiteral("crash_backup/last_crash"), 50);
    add(QStringLiteral("sentry/last_crash"), 1);

    backup_crash_data(folder_.path());

    EXPECT_EQ(backup(QStringLiteral("*.dmp")).size(), 5);
    QFile replaced(path(QStringLiteral("crash_backup/old1.dmp")));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), QByteArray("sentry/reports/old1.dmp"));
    EXPECT_EQ(backup(QStringLiteral("last_crash")).size(), 1);
    // The limit itself must not start a removal, so no log line may speak of one.
    for (auto const& text : log_.texts())
        EXPECT_EQ(text.find("removing oldest"), std::string::npos);
}

// Only names of exactly that form are crash files: others of the folders stay where they are.
TEST_F(CrashBackup, NamesAreMatchedWithTheirLetterCase)
{
    for (int i = 1; i <= 5; ++i)
        add(QStringLiteral("crash_backup/old%1.dmp").arg(i), 10 + i);
    // At 100 minutes this is the oldest file in the backup. If it counted as a dump, it would be
    // the first to be removed and the logged number would be higher than 6.
    add(QStringLiteral("crash_backup/notes.DMP"), 100);
    add(QStringLiteral("sentry/reports/new.dmp"), 1);
    add(QStringLiteral("sentry/reports/other.Dmp"), 1);
    add(QStringLiteral("sentry/LAST_CRASH"), 1);

    backup_crash_data(folder_.path());

    // These checks ask for exact paths instead of using backup(), whose filter ignores letter
    // case.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("crash_backup/notes.DMP"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("sentry/reports/other.Dmp"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("sentry/LAST_CRASH"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("crash_backup/new.dmp"))));
    // Five old dumps and new.dmp make 6, one over the limit, so the oldest, at 15 minutes, goes.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("crash_backup/old5.dmp"))));
    EXPECT_TRUE(log_.contains("Found 6 dmp files in backup, removing oldest ones."));
}

struct LevelCase {
    int reporter_level;
    spdlog::level::level_enum expected;
    // GoogleTest finds this by its name and prints the level in place of the raw bytes of the
    // struct.
    friend void PrintTo(LevelCase const& c, std::ostream* os) { *os << "level " << c.reporter_level; }
};

class SentryLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(SentryLevel, MapsToTheLogLevel)
{
    EXPECT_EQ(sentry_log_level(GetParam().reporter_level), GetParam().expected);
}

// The levels from -2 to 2 each have their own log level. Above that everything stays at err, shown
// by 3 and by 42, a value far outside the table.
INSTANTIATE_TEST_SUITE_P(Table, SentryLevel,
                         testing::Values(LevelCase{-2, spdlog::level::trace}, LevelCase{-1, spdlog::level::debug},
                                         LevelCase{0, spdlog::level::info}, LevelCase{1, spdlog::level::warn},
                                         LevelCase{2, spdlog::level::err}, LevelCase{3, spdlog::level::err},
                                         LevelCase{42, spdlog::level::err}));

// The callback takes a va_list, which only a variadic function can make from plain arguments. The
// list must stay open until the callback has returned, so va_end comes last.
void report(int level, char const* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    sentry_log_callback(level, format, arguments, nullptr);
    va_end(arguments);
}

TEST(SentryLog, FormatsTheMessageIntoTheSentryCategory)
{
    kivo::test::LogCapture log;
    report(3, "dump %s written (%d bytes)", "a.dmp", 1234);
    auto const lines = log.lines();
    // Asserted before lines[0] is read, since an empty capture would have no such element.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].category, "sentry");
    EXPECT_EQ(lines[0].level, spdlog::level::err);
    EXPECT_EQ(lines[0].text, "dump a.dmp written (1234 bytes)");
}

TEST(SentryOptions, ReleaseAndDatabasePath)
{
    EXPECT_EQ(sentry_release(), "Kivo@2026.9.3");
    EXPECT_EQ(sentry_release().size(), 13U);
    // Only the end of the path is compared, because the part before it depends on the user's home
    // and the platform.
    EXPECT_TRUE(sentry_database_path().ends_with("/Ostrel/Kivo/sentry"));
}

} // namespace

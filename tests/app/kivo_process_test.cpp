#include "application_objects.h"
#include "build_path.h"
#include "document_files.h"
#include "data/assay/pelquin/pelquin_assay.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_check.h"
#include "file_bytes.h"
#include "kivo_process.h"
#include "private_folders.h"
#include "wait_for.h"

#include <boost/uuid/string_generator.hpp>

#include <QDir>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using kivo::test::KivoProcess;

// Writes `count` Miravex protocols into the database in `folder`, then damages a page of the
// documents' table in the middle, as a failing disk would. False when that could not be done.
bool write_damaged_protocols(QString const& folder, int count)
{
    {
        kivo::test::ApplicationObjects const side(folder);
        if (!side.loaded())
            return false;
        auto& protocols = side.protocol_registry->manager<data::protocol::miravex::MiravexProtocolManager>()->list_model();
        for (int index = 0; index < count; ++index)
            protocols.emplace(0)->set_name("Protocol " + std::to_string(index));
    }
    auto const file = QDir(folder).filePath(QStringLiteral("kivo_db.cblite2/db.sqlite3")).toStdString();
    sqlite3* db = nullptr;
    std::vector<std::int64_t> pages;
    std::int64_t page_size = 0;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT pageno, pgsize FROM dbstat WHERE name = 'documents' AND pagetype = 'leaf' ORDER BY pageno",
                           -1, &statement, nullptr);
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            pages.push_back(sqlite3_column_int64(statement, 0));
            page_size = sqlite3_column_int64(statement, 1);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    if (pages.size() < 3)
        return false;
    auto const page = pages[pages.size() / 2];
    kivo::test::overwrite_bytes(file, static_cast<std::uintmax_t>((page - 1) * page_size),
                                std::string(static_cast<std::size_t>(page_size), '\x55'));
    return true;
}

// A run of the window until SIGTERM; whether the window's own thread ended the loop in order, which
// a loaded machine can keep it from for longer than the exit watch's grace.
struct SigtermEnd {
    int code = 0;
    QString log;
    bool in_order = false;
};

SigtermEnd end_with_sigterm_once_the_window_is_up(KivoProcess& kivo)
{
    kivo.start();
    EXPECT_TRUE(kivo.wait_for(QStringLiteral("User interface created from qrc:/qt/qml/Ostrel/App/Main.qml")))
        << kivo.output().toStdString();
    kivo.terminate();
    SigtermEnd end{.code = kivo.finish(), .log = kivo.log_file_text()};
    end.in_order = !end.log.contains(QStringLiteral("did not end its event loop within"));
    return end;
}

TEST(KivoProcess, EndsWithZeroOnSigtermOnceTheWindowIsUp)
{
    // The watch's own end is pinned by SigtermEndsTheRunWhileTheWindowIsKeptFromItsLoop; this one
    // wants the orderly end, so a run the machine held past the grace is started again, at most
    // twice: an orderly end that never comes still fails.
    for (int start = 0; start < 3; ++start) {
        KivoProcess kivo(KIVO_BINARY);
        auto const dump = QDir(kivo.data_folder()).filePath(QStringLiteral("sentry/reports/earlier.dmp"));
        QDir().mkpath(QFileInfo(dump).path());
        QFile(dump).open(QIODevice::WriteOnly);
        auto const end = end_with_sigterm_once_the_window_is_up(kivo);
        EXPECT_EQ(end.code, 0) << kivo.output().toStdString();
        if (!end.in_order && start < 2)
            continue;

        auto const& log = end.log;
        for (auto const* line : {"[app] [info] Loaded translation: :/i18n/app_en.qm", "[app] [info] Loaded fonts [Inter] from :/fonts/Inter-Regular.otf",
                                 "[sentry] [debug] ", "[app] [info] Received SIGTERM, shutting down gracefully.",
                                 "[app] [info] Application terminating with return code 0"})
            EXPECT_TRUE(log.contains(QString::fromUtf8(line))) << line << "\n" << log.toStdString();
        // Start-up order: translation, then the device-access rules, then the window; the end last.
        auto const positions = {log.indexOf(QStringLiteral("Loaded translation")), log.indexOf(QStringLiteral("Ostrel udev rules: ")),
                                log.indexOf(QStringLiteral("User interface created")), log.indexOf(QStringLiteral("Received SIGTERM")),
                                log.indexOf(QStringLiteral("Application terminating"))};
        EXPECT_TRUE(std::ranges::is_sorted(positions)) << log.toStdString();
        EXPECT_FALSE(std::ranges::count(positions, -1));
        EXPECT_TRUE(QFileInfo::exists(QDir(kivo.data_folder()).filePath(QStringLiteral("crash_backup/earlier.dmp"))));
        return;
    }
}

// What a run logged must be in its log file even when the run never gets to end in order: the
// log of a crashed or killed run is the one that is needed most.
TEST(KivoProcess, AKilledRunKeepsItsLinesInTheLogFile)
{
    KivoProcess kivo(KIVO_BINARY);
    kivo.start();
    ASSERT_TRUE(kivo.wait_for(QStringLiteral("User interface created"))) << kivo.output().toStdString();
    auto const line = QStringLiteral("[%1] [app] [info] User interface created").arg(kivo.id());
    // The line reaches the file while the run goes on, a moment after the terminal.
    ASSERT_TRUE(kivo::test::wait_for([&] { return kivo.log_file_text().contains(line); }, 10000)) << line.toStdString();
    kivo.kill();
    EXPECT_TRUE(kivo.log_file_text().contains(line)) << line.toStdString();
}

TEST(KivoProcess, MissingOptionValueEndsWithOneThroughTheNormalShutDown)
{
    KivoProcess kivo(KIVO_BINARY, {QStringLiteral("--import-database")});
    kivo.start();
    EXPECT_EQ(kivo.finish(), 1);
    EXPECT_TRUE(kivo.output().contains(QStringLiteral("Kivo: Missing value after '--import-database'.")));
    EXPECT_TRUE(kivo.output().contains(QStringLiteral("Application terminating with return code 1")));
}

TEST(KivoProcess, VersionIsPrintedAndEndsWithZero)
{
    KivoProcess kivo(KIVO_BINARY, {QStringLiteral("--version")});
    kivo.start();
    EXPECT_EQ(kivo.finish(), 0);
    EXPECT_TRUE(kivo.output().contains(QStringLiteral("Kivo 2026.9.3\n")));
}

// The whole application: start-up publishes the controllers, and the file's protocol is opened
// through the protocol controller as the current protocol.
TEST(KivoProcess, AProtocolFileOnTheCommandLineBecomesTheCurrentProtocol)
{
    QTemporaryDir const folder;
    auto const path = QDir(folder.path()).filePath(QStringLiteral("started.kvp"));
    ASSERT_TRUE(kivo::test::write_protocol_file(path, "Named on the command line"));

    KivoProcess kivo(KIVO_BINARY, {path});
    kivo.start();
    EXPECT_TRUE(kivo.wait_for(QStringLiteral("Currently active protocol changed: (none) -> Named on the command line")))
        << kivo.output().toStdString();
    EXPECT_TRUE(kivo.output().contains(QStringLiteral("User interface created"))) << kivo.output().toStdString();
    kivo.terminate();
    EXPECT_EQ(kivo.finish(), 0) << kivo.output().toStdString();
}

// A readout that SIGTERM interrupts: the run ends in order (code 0), the database is sound, and the
// next start lists the result with every reading that arrived. The application is a copy of the
// real one with a driver that runs the readout through the readout controller.
TEST(KivoProcess, ASigtermMidReadoutKeepsEveryReadingThatArrived)
{
    QProcessEnvironment readers;
    readers.insert(QStringLiteral("KIVO_SIMULATED_READERS"), QStringLiteral("pelquin"));
    KivoProcess kivo(KIVO_READOUT_DRIVEN_BINARY, {}, readers);
    kivo.start();
    ASSERT_TRUE(kivo.wait_for(QStringLiteral("Readout driver: 2 readings in "))) << kivo.output().toStdString();
    ASSERT_TRUE(kivo.wait_for(QStringLiteral("\n"))) << kivo.output().toStdString();
    auto const told = QRegularExpression(QStringLiteral("Readout driver: 2 readings in ([0-9a-f-]{36})")).match(kivo.output());
    ASSERT_TRUE(told.hasMatch()) << kivo.output().toStdString();
    kivo.terminate();
    EXPECT_EQ(kivo.finish(), 0) << kivo.output().toStdString();
    EXPECT_TRUE(kivo.output().contains(QStringLiteral("Received SIGTERM, shutting down gracefully.")));

    auto const folder = kivo.data_folder();
    EXPECT_EQ(osr::foundation::data::check_database("kivo_db", folder.toStdString()),
              osr::foundation::data::DatabaseCheck::Sound);
    kivo::test::ApplicationObjects const next_start(folder);
    ASSERT_TRUE(next_start.loaded());
    auto const id = boost::uuids::string_generator()(told.captured(1).toStdString());
    auto const& results =
        next_start.assay_registry->manager<data::assay::pelquin::PelquinAssayManager>()->list_model().rows();
    auto const listed = std::ranges::find_if(results, [&id](auto const& result) { return result->id() == id; });
    ASSERT_NE(listed, results.end());
    EXPECT_EQ((*listed)->measurement_count(0), 2U);
}

// The shut-down leaves the window and the documents to the system, but not what waits to be
// stored: a protocol renamed in the same turn as SIGTERM is stored with its name, and the database
// is closed sound. The application is a copy of the real one with a driver that renames.
TEST(KivoProcess, AnEditMadeJustBeforeSigtermIsStored)
{
    KivoProcess kivo(KIVO_EXIT_DRIVEN_BINARY);
    kivo.start();
    ASSERT_TRUE(kivo.wait_for(QStringLiteral("Exit driver: renamed "))) << kivo.output().toStdString();
    EXPECT_EQ(kivo.finish(), 0) << kivo.output().toStdString();
    auto const told = QRegularExpression(QStringLiteral("Exit driver: renamed ([0-9a-f-]{36})")).match(kivo.output());
    ASSERT_TRUE(told.hasMatch()) << kivo.output().toStdString();
    EXPECT_TRUE(kivo.output().contains(QStringLiteral("Application terminating with return code 0")));

    auto const folder = kivo.data_folder().toStdString();
    EXPECT_EQ(osr::foundation::data::check_database("kivo_db", folder), osr::foundation::data::DatabaseCheck::Sound);
    auto const stored = osr::foundation::data::Database::open_read_only("kivo_db", folder);
    std::vector<std::string> texts;
    for (auto const* type : {"plq", "mvx", "undecided"})
        std::ranges::move(stored->load({told.captured(1).toStdString()}, "protocol", type), std::back_inserter(texts));
    ASSERT_EQ(texts.size(), 1U) << kivo.output().toStdString();
    EXPECT_NE(texts.front().find(R"("Named just before the end")"), std::string::npos) << texts.front();
}

// A database with one damaged page: the application lists every protocol it can read, leaves out
// and names those on the damaged page, and tells the user; nothing was edited, so it ends without
// changes that could not be saved.
TEST(KivoProcess, ADamagedPageLeavesOutOnlyTheDocumentsOnIt)
{
    constexpr int count = 60;
    KivoProcess kivo(KIVO_BINARY);
    ASSERT_TRUE(write_damaged_protocols(kivo.data_folder(), count));

    kivo.start();
    ASSERT_TRUE(kivo.wait_for(QStringLiteral("failed the check of its pages"))) << kivo.output().toStdString();
    kivo.terminate();
    EXPECT_EQ(kivo.finish(), 0) << kivo.output().toStdString();
    auto const& output = kivo.output();
    EXPECT_TRUE(output.contains(QStringLiteral("lies on a damaged page of the database and is left out")))
        << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("Loading the documents of collection protocol/mvx failed")))
        << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("Kivo ends with changes of documents that could not be saved")))
        << output.toStdString();

    // The same reads list the rest.
    kivo::test::ApplicationObjects const next_start(kivo.data_folder());
    ASSERT_TRUE(next_start.loaded());
    auto const listed =
        next_start.protocol_registry->manager<data::protocol::miravex::MiravexProtocolManager>()->list_model().rows().size();
    std::size_t left_out = 0;
    for (auto const& met : next_start.database->damage_met())
        left_out += met.left_out.size();
    EXPECT_GT(left_out, 0U);
    EXPECT_EQ(listed + left_out, static_cast<std::size_t>(count));
}

// SIGTERM ends the run within half a second also while the window is kept from its event loop (the
// driver holds it for a minute, as a page that long in the making would), with code 0 and the
// database sound.
TEST(KivoProcess, SigtermEndsTheRunWhileTheWindowIsKeptFromItsLoop)
{
    QProcessEnvironment keep;
    keep.insert(QStringLiteral("KIVO_EXIT_DRIVER_KEEP_WINDOW"), QStringLiteral("1"));
    KivoProcess kivo(KIVO_EXIT_DRIVEN_BINARY, {}, keep);
    kivo.start();
    ASSERT_TRUE(kivo.wait_for(QStringLiteral("Exit driver: window kept from its loop"))) << kivo.output().toStdString();
    QElapsedTimer timer;
    timer.start();

    EXPECT_EQ(kivo.finish(), 0) << kivo.output().toStdString();

    // Half a second, and the time a loaded machine takes to start the watch's thread and end the process.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(kivo.log_file_text().contains(QStringLiteral("did not end its event loop within 300 ms of SIGTERM")))
        << kivo.log_file_text().toStdString();
    EXPECT_EQ(osr::foundation::data::check_database("kivo_db", kivo.data_folder().toStdString()),
              osr::foundation::data::DatabaseCheck::Sound);
}

// A database that cannot be opened (here a file stands where its folder must go, as no folder can
// be made on read-only media) ends the start with code 1 and says why; the window that tells a
// user at a screen is left out offscreen, where no one could close it.
TEST(KivoProcess, ADatabaseThatCannotBeOpenedEndsWithOneAndSaysWhy)
{
    KivoProcess kivo(KIVO_BINARY);
    ASSERT_TRUE(QDir().mkpath(kivo.data_folder()));
    QFile in_the_way(QDir(kivo.data_folder()).filePath(QStringLiteral("kivo_db.cblite2")));
    ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly));
    in_the_way.write("in the way");
    in_the_way.close();

    kivo.start();

    EXPECT_EQ(kivo.finish(), 1) << kivo.output().toStdString();
    EXPECT_TRUE(kivo.output().contains(QStringLiteral("Kivo cannot open its database in ") + kivo.data_folder()))
        << kivo.output().toStdString();
    EXPECT_TRUE(kivo.log_file_text().contains(QStringLiteral("Application terminating with return code 1")))
        << kivo.log_file_text().toStdString();
}

// The same application with a test module whose Main does not compile.
TEST(KivoProcess, RootObjectThatCannotBeCreatedEndsWithMinusOne)
{
    KivoProcess kivo(KIVO_BROKEN_UI_BINARY);
    kivo.start();
    EXPECT_EQ(kivo.finish(), -1) << kivo.output().toStdString();
    EXPECT_TRUE(kivo.output().contains(QStringLiteral("Application terminating with return code -1")));
}

} // namespace

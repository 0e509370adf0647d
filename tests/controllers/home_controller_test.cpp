/*
 * Tests the home controller and the log export behind it: naming and filling the log archive,
 * running a reader's diagnostics into a report file, reinitialising a reader, and what the welcome
 * page is told. The export functions are tested alone first, then through the controller over
 * simulated readers. A diagnostics run is asynchronous: the call returns whether it started, and
 * device_diagnostics_finished later carries the result and the message, so these tests wait on
 * that signal before they read the report. Refusals before the start are told by a false return
 * and last_file_error() instead.
 */
#include "data/settings/application_settings.h"
#include "device/typed_device_model.h"
#include "english_texts.h"
#include "controllers/home_controller.h"
#include "file_bytes.h"
#include "full_file_disk.h"
#include "log_capture.h"
#include "controllers/log_export.h"
#include "simulated_readers.h"
#include "update/software_update_handler.h"

#include "devices/absorbance_measurement_config.h"
#include "devices/devices.h"
#include "foundation/logging/manager.h"
#include "foundation/util/data_location.h"
#include "foundation/version.h"
#include "wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include <sys/stat.h>

using controllers::HomeController;
using controllers::default_log_export_filename;
using controllers::export_logs;

namespace {

using osr::devices::Device;
using osr::devices::simulation::Model;
using osr::devices::simulation::SimulatedReader;
using namespace std::chrono_literals;

// The entry names of a ZIP archive as python3's zipfile reads them, sorted.
QStringList archive_entries(QString const& archive)
{
    QProcess python;
    // testzip() reads every member and checks its CRC, so a damaged archive ends the script with
    // an error. That error text then comes back as the only entry, which matches no expected list
    // and shows the cause in the test's output.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, zipfile\n"
                                 "with zipfile.ZipFile(sys.argv[1]) as archive:\n"
                                 "    assert archive.testzip() is None\n"
                                 "    print('\\n'.join(sorted(archive.namelist())))"),
                  archive});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {QStringLiteral("<unreadable: %1>").arg(QString::fromUtf8(python.readAllStandardError()))};
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Creates the missing parent folders first, so a path such as crash_backup/a.dmp works in an empty
// folder. A failed ASSERT_TRUE leaves only this helper, not the test that called it.
void write_file(QDir const& folder, QString const& path, QByteArray const& content = "text")
{
    QDir(folder).mkpath(QFileInfo(folder.filePath(path)).path());
    QFile file(folder.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Gives an empty array for a file that cannot be opened, which looks the same as an empty file.
QByteArray read_file(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct FileNameCase {
    char const* reader;
    char const* name;
};

class LogExportFileName : public testing::TestWithParam<FileNameCase> {};

TEST_P(LogExportFileName, NamesVersionReaderAndTime)
{
    QDateTime const time(QDate(2026, 9, 3), QTime(14, 5, 9));
    EXPECT_EQ(default_log_export_filename(QStringLiteral("2026.9.3"), QString::fromUtf8(GetParam().reader), time),
              QString::fromUtf8(GetParam().name));
}

// Slashes, backslashes and control characters are dropped from the reader's name and a run of dots
// shrinks to one: ../../etc/passwd without its slashes is ....etcpasswd and ends as .etcpasswd. A
// name with nothing left, like a slash and a tab, is treated as no reader, so its hyphen goes too.
// The time has underscores instead of colons.
INSTANTIATE_TEST_SUITE_P(
    Table, LogExportFileName,
    testing::Values(FileNameCase{"", "Kivo-2026.9.3-2026-09-03T14_05_09.zip"},
                    FileNameCase{"Pelquin", "Kivo-2026.9.3-Pelquin-2026-09-03T14_05_09.zip"},
                    FileNameCase{"../../etc/passwd", "Kivo-2026.9.3-.etcpasswd-2026-09-03T14_05_09.zip"},
                    FileNameCase{"Lab\\Reader\x01\n", "Kivo-2026.9.3-LabReader-2026-09-03T14_05_09.zip"},
                    FileNameCase{"/\t", "Kivo-2026.9.3-2026-09-03T14_05_09.zip"}));

// The files are paths below the log folder; the entries must be listed sorted, as
// archive_entries() returns them.
struct ExportCase {
    QStringList files;
    QStringList entries;
};

class LogExportContent : public testing::TestWithParam<ExportCase> {};

// Logs, crash dumps and crash markers of every folder, flat; files of one name by their folder.
TEST_P(LogExportContent, HoldsTheLogsAndCrashDumps)
{
    QTemporaryDir const logs;
    QTemporaryDir const target;
    for (auto const& path : GetParam().files)
        write_file(QDir(logs.path()), path);
    auto const archive = QDir(target.path()).filePath(QStringLiteral("logs.zip"));

    ASSERT_TRUE(export_logs(logs.path().toStdString(), archive.toStdString()));

    EXPECT_EQ(archive_entries(archive), GetParam().entries);
}

// The first row leaves out notes.txt and the rotated app.log.1. In the second, three files are
// named x.dmp: the one at the top keeps its name and the others take their folder path in front,
// with underscores for slashes, so sentry/reports/x.dmp becomes sentry_reports_x.dmp.
INSTANTIATE_TEST_SUITE_P(
    Table, LogExportContent,
    testing::Values(ExportCase{{"app.log", "notes.txt", "app.log.1", "crash_backup/a.dmp", "sentry/last_crash"},
                               {"a.dmp", "app.log", "last_crash"}},
                    ExportCase{{"x.dmp", "crash_backup/x.dmp", "sentry/reports/x.dmp"},
                               {"crash_backup_x.dmp", "sentry_reports_x.dmp", "x.dmp"}}));

TEST(LogExport, AnArchiveThatCannotBeWrittenIsAFailure)
{
    kivo::test::LogCapture log;
    QTemporaryDir const logs;
    write_file(QDir(logs.path()), QStringLiteral("app.log"));
    EXPECT_FALSE(export_logs(logs.path().toStdString(), "/nonexistent-folder/logs.zip"));
    EXPECT_TRUE(log.contains("Failed to deflate log file export directory."));
}

// A home controller over simulated readers, with the application's logging and empty settings.
class HomeControllerTest : public testing::Test {
protected:
    void SetUp() override { kivo::test::start_with_empty_settings(); }
    // The settings member of the next test is built before its SetUp() runs, so what this test
    // stored has to be gone by then.
    void TearDown() override { QSettings().clear(); }

    // Each call makes a new controller over the fixture's readers, logging and settings. The
    // default timeout of 10 s lies beyond the 5 s the tests wait for a result, so it does not end
    // a run they expect to succeed; tests of a silent reader pass 50 ms.
    std::shared_ptr<HomeController> controller(std::chrono::milliseconds diagnostics_timeout = 10s)
    {
        return std::make_shared<HomeController>(readers.manager, std::make_shared<update::SoftwareUpdateHandler>(),
                                                logging, settings, diagnostics_timeout);
    }

    QString file(QString const& name) const { return QDir(folder.path()).filePath(name); }

    kivo::test::SimulatedReaders readers{{"com.ostrel.pelquin", "com.ostrel.zorvane", "com.ostrel.miravex"}};
    osr::foundation::logging::Manager logging{osr::foundation::util::data_location("Ostrel/KivoHomeTest"),
                                              "Ostrel/KivoHomeTest"};
    std::shared_ptr<data::settings::ApplicationSettings> settings = std::make_shared<data::settings::ApplicationSettings>();
    QTemporaryDir folder;
};

TEST_F(HomeControllerTest, TheLogExportNamesTheLastListedReader)
{
    auto const home = controller();
    // Without a reader the version is followed directly by the date, whose year starts with the 2.
    EXPECT_TRUE(home->default_log_export_filename().startsWith(QStringLiteral("Kivo-2026.9.3-2")));
    readers.bench->add(Model::Pelquin);
    readers.bench->add(Model::Miravex);
    EXPECT_TRUE(home->default_log_export_filename().startsWith(QStringLiteral("Kivo-2026.9.3-Miravex-")));
}

TEST_F(HomeControllerTest, ExportsTheApplicationLogAndReportsFailure)
{
    kivo::test::EnglishTexts english;
    auto const home = controller();
    // The ending is compared with its case, so support.ZIP does not count as a .zip name and gets
    // the ending added.
    EXPECT_TRUE(home->export_log_file(QUrl::fromLocalFile(file(QStringLiteral("support.ZIP")))));
    EXPECT_TRUE(archive_entries(file(QStringLiteral("support.ZIP.zip"))).contains(QStringLiteral("KivoHomeTest.log")));
    // A typed name as some dialogs give it: a bare path.
    EXPECT_TRUE(home->export_log_file(QUrl(file(QStringLiteral("Reader #2 support")))));
    // QUrl reads the # of a bare path as the start of a fragment, so the controller has to put the
    // path and the fragment together again to get the whole name.
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Reader #2 support.zip"))));
    EXPECT_TRUE(home->last_file_error().isEmpty());
    EXPECT_FALSE(home->export_log_file(QUrl::fromLocalFile(QStringLiteral("/nonexistent-folder/support.zip"))));
    EXPECT_EQ(home->last_file_error(), QStringLiteral("The folder '/nonexistent-folder' does not exist."));
    EXPECT_FALSE(home->export_log_file(QUrl(QStringLiteral("https://example.org/support.zip"))));
    EXPECT_EQ(home->last_file_error(), QStringLiteral("'https://example.org/support.zip' is not a file on this computer."));
}

// A log export or diagnostics report that cannot be written whole (a full disk) says so and leaves
// the file it was to replace as it was, with nothing half-written beside it.
TEST_F(HomeControllerTest, AnExportThatFailsLeavesTheEarlierFileAsItWas)
{
    auto const reader = readers.bench->add(Model::Pelquin);
    auto const home = controller();
    // A lambda that returns a value cannot use ASSERT_TRUE, which returns void, hence EXPECT_TRUE
    // for the write.
    auto const earlier = [this](QString const& name) {
        QFile out(file(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write("the earlier export") > 0);
        return file(name).toStdString();
    };
    auto const logs = earlier(QStringLiteral("support.zip"));
    auto const report = earlier(QStringLiteral("report.txt"));
    {
        kivo::test::FullFileDisk const full(64);
        EXPECT_FALSE(home->export_log_file(QUrl::fromLocalFile(file(QStringLiteral("support.zip")))));
        EXPECT_FALSE(home->run_device_diagnostics(reader.get(), QUrl::fromLocalFile(file(QStringLiteral("report.txt")))));
    }
    EXPECT_EQ(kivo::test::file_bytes(logs), "the earlier export");
    EXPECT_EQ(kivo::test::file_bytes(report), "the earlier export");
    // Hidden files are counted as well, so a temporary file left behind by either export would
    // make it more than two.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_EQ(reader->pending_executions(), 0);
}

TEST_F(HomeControllerTest, AConnectedReaderMakesItsProtocolTypeKnown)
{
    auto const home = controller();
    readers.bench->add(Model::Miravex);
    readers.bench->add(Model::Pelquin);
    readers.bench->add(Model::ZorvaneAuto);
    // Three readers leave two entries, and the list is not sorted by number: 4 stands before 0.
    EXPECT_EQ(settings->known_protocol_types(), (QList<int>{4, 0}));
    // The store keeps the types by name, not by the numbers in the list above.
    EXPECT_TRUE(QSettings().value(QStringLiteral("ApplicationSettings/known_protocol_types")).toStringList().contains(
        QStringLiteral("Zorvane")));
}

TEST_F(HomeControllerTest, TheDiagnosticsReportHasItsHeadAndTheReadersReport)
{
    auto const reader = readers.bench->add(Model::Pelquin);
    auto const home = controller();
    QSignalSpy finished(home.get(), &HomeController::device_diagnostics_finished);
    QSignalSpy const progress(reader.get(), &Device::transientValue);

    // Given without an ending, the name becomes report.txt, where the report is read below.
    ASSERT_TRUE(home->run_device_diagnostics(reader.get(), QUrl::fromLocalFile(file(QStringLiteral("report")))));
    ASSERT_TRUE(finished.wait(5000));

    EXPECT_TRUE(finished.at(0).at(1).toBool());
    EXPECT_GE(progress.count(), 2);
    auto const report = read_file(file(QStringLiteral("report.txt")));
    auto const head = QByteArray(96, '=') + "\r\nDevice Diagnostic Report\r\n" + QByteArray(96, '-') + "\r\nGenerated:   ";
    EXPECT_TRUE(report.startsWith(head)) << report.toStdString();
    EXPECT_TRUE(report.contains("\r\nApplication: Kivo 2026.9.3\r\nDriver:      " + osr::devices::version().toUtf8()
                                + "\r\nFoundation:      " + QByteArray::fromStdString(osr::foundation::version())
                                + "\r\n" + QByteArray(96, '=') + "\r\n\r\n"));
    // On success nothing follows the reader's own report; the failure and timeout notes of the
    // tests below are written after it.
    EXPECT_TRUE(report.endsWith(reader->descriptor(Device::DF_Diagnostics).toByteArray()));
    EXPECT_FALSE(report.contains("An error occurred"));
}

TEST_F(HomeControllerTest, AFailedDiagnosticsRunEndsWithTheReadersError)
{
    auto const reader = readers.bench->add(Model::Pelquin);
    reader->fail_next_execution(Device::DF_Diagnostics, 31, QStringLiteral("error-lamp"), QStringLiteral("error-lamp-info"));
    auto const home = controller();
    QSignalSpy finished(home.get(), &HomeController::device_diagnostics_finished);

    ASSERT_TRUE(home->run_device_diagnostics(reader.get(), QUrl::fromLocalFile(file(QStringLiteral("report.txt")))));
    ASSERT_TRUE(finished.wait(5000));

    EXPECT_FALSE(finished.at(0).at(1).toBool());
    // What the reader reported is kept, and the error follows after a rule. The code is written in
    // hexadecimal: 31 is 0x1f.
    EXPECT_TRUE(read_file(file(QStringLiteral("report.txt")))
                    .endsWith(reader->descriptor(Device::DF_Diagnostics).toByteArray() + "\r\n" + QByteArray(98, '=')
                              + "\r\nAn error occurred while collecting the device diagnostics report.\r\n"
                                "Code:                  0x1f\r\n"
                                "Error TrId:            error-lamp\r\n"
                                "Additional Error TrId: error-lamp-info"));
}

// A reader that never answers: the report is closed with a timeout note, and its late answer
// changes nothing.
TEST_F(HomeControllerTest, ADiagnosticsRunWithoutAnswerTimesOut)
{
    kivo::test::LogCapture log;
    auto const reader = readers.bench->add(Model::Miravex);
    // The reader stops at a prompt that nobody confirms, so from the controller's side it is
    // silent.
    reader->require_action(Device::DF_Diagnostics);
    auto const home = controller(50ms);
    QSignalSpy finished(home.get(), &HomeController::device_diagnostics_finished);
    QSignalSpy executed(reader.get(), &Device::executed);
    QSignalSpy const prompts(reader.get(), &Device::actionRequired);

    ASSERT_TRUE(home->run_device_diagnostics(reader.get(), QUrl::fromLocalFile(file(QStringLiteral("report.txt")))));
    ASSERT_TRUE(finished.wait(5000));
    ASSERT_EQ(prompts.count(), 1);
    EXPECT_FALSE(finished.at(0).at(1).toBool());
    auto const written = read_file(file(QStringLiteral("report.txt")));
    // The timeout is told in whole seconds, so 50 ms reads as 0 s.
    EXPECT_TRUE(written.endsWith("\r\nTimeout:               the reader did not answer within 0 s")) << written.toStdString();

    // Confirming the prompt now lets the reader finish after the report was closed; neither the
    // file nor the number of finished signals may change.
    reader->confirmAction(prompts.at(0).at(0).toInt());
    ASSERT_TRUE(executed.wait(5000));
    EXPECT_EQ(read_file(file(QStringLiteral("report.txt"))), written);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(HomeControllerTest, TheReportIsUtf8)
{
    // The report's head takes the application name, so a name with a Greek capital omega shows the
    // encoding: U+03A9 must arrive as the two bytes ce a9.
    QCoreApplication::setApplicationName(QStringLiteral("Kivo \u03a9"));
    auto const reader = readers.bench->add(Model::Pelquin);
    auto const home = controller();
    QSignalSpy finished(home.get(), &HomeController::device_diagnostics_finished);
    ASSERT_TRUE(home->run_device_diagnostics(reader.get(), QUrl::fromLocalFile(file(QStringLiteral("report.txt")))));
    ASSERT_TRUE(finished.wait(5000));
    // Put back for the tests that expect the plain name in the report.
    QCoreApplication::setApplicationName(QStringLiteral("Kivo"));
    EXPECT_TRUE(read_file(file(QStringLiteral("report.txt"))).contains("Application: Kivo \xce\xa9 2026.9.3\r\n"));
}

TEST_F(HomeControllerTest, DiagnosticsNeedAReaderAndAWritableLocalFile)
{
    kivo::test::LogCapture log;
    auto const reader = readers.bench->add(Model::Pelquin);
    auto const home = controller();
    EXPECT_FALSE(home->run_device_diagnostics(nullptr, QUrl::fromLocalFile(file(QStringLiteral("a.txt")))));
    EXPECT_FALSE(home->run_device_diagnostics(reader.get(), QUrl(QStringLiteral("https://example.org/a.txt"))));
    // An address that is not a local file is refused before any attempt to open it, so the message
    // about opening is still absent here.
    EXPECT_FALSE(log.contains("Failed to open device diagnostic export file."));
    EXPECT_FALSE(home->run_device_diagnostics(reader.get(), QUrl::fromLocalFile(QStringLiteral("/nonexistent-folder/a.txt"))));
    EXPECT_EQ(reader->pending_executions(), 0);
}

// Every way a report can fail says why, in the user's language: the chosen file, the reader's
// error, its silence, and a file that takes nothing.
TEST_F(HomeControllerTest, AFailedDiagnosticsRunSaysWhy)
{
    kivo::test::EnglishTexts english;
    kivo::test::LogCapture log;
    auto const reader = readers.bench->add(Model::Pelquin);
    auto const home = controller(50ms);
    QSignalSpy finished(home.get(), &HomeController::device_diagnostics_finished);

    EXPECT_FALSE(home->run_device_diagnostics(reader.get(), QUrl::fromLocalFile(QStringLiteral("/nonexistent-folder/a"))));
    EXPECT_EQ(home->last_file_error(), QStringLiteral("The folder '/nonexistent-folder' does not exist."));
    // A name that leads to no regular file (here a pipe) is no file to replace.
    ASSERT_EQ(::mkfifo(file(QStringLiteral("pipe")).toLocal8Bit().constData(), 0600), 0);
    // The link carries the .txt ending because the controller would add it to the bare name pipe
    // and so miss the pipe.
    ASSERT_TRUE(QFile::link(file(QStringLiteral("pipe")), file(QStringLiteral("piped.txt"))));
    // Opening a pipe for writing can block until something reads from it, so the refusal has to
    // come without waiting on it.
    EXPECT_FALSE(home->run_device_diagnostics(reader.get(), QUrl::fromLocalFile(file(QStringLiteral("piped.txt")))));
    EXPECT_EQ(home->last_file_error(),
              QStringLiteral("The report could not be written to '%1'.").arg(file(QStringLiteral("piped.txt"))));
    // The link itself must stay, not be replaced by a report file of the same name.
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("piped.txt"))).isSymLink());
    EXPECT_EQ(reader->pending_executions(), 0);

    reader->fail_next_execution(Device::DF_Diagnostics, 31, QStringLiteral("error-lamp"), QStringLiteral("error-lamp-info"));
    ASSERT_TRUE(home->run_device_diagnostics(reader.get(), QUrl::fromLocalFile(file(QStringLiteral("failed")))));
    EXPECT_TRUE(home->last_file_error().isEmpty());
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(finished.at(0).at(1).toBool());
    EXPECT_EQ(finished.at(0).at(2).toString(), QStringLiteral("The reader could not make its report: error-lamp"));

    auto const silent = readers.bench->add(Model::Miravex);
    silent->require_action(Device::DF_Diagnostics);
    ASSERT_TRUE(home->run_device_diagnostics(silent.get(), QUrl::fromLocalFile(file(QStringLiteral("silent")))));
    ASSERT_TRUE(finished.wait(5000));
    // The spy still holds the first run, so the silent reader's result is at index 1.
    EXPECT_FALSE(finished.at(1).at(1).toBool());
    EXPECT_EQ(finished.at(1).at(2).toString(),
              QStringLiteral("The reader did not answer within 0 s. The report ends with an error note."));
}

// The calibration's prompt is answered for the user; a readout's prompt afterwards is not.
TEST_F(HomeControllerTest, ReinitialisingAnswersTheCalibrationsPromptsOnly)
{
    auto const reader = readers.bench->add(Model::Pelquin);
    auto const home = controller();
    QSignalSpy executed(reader.get(), &Device::executed);
    QSignalSpy const prompts(reader.get(), &Device::actionRequired);
    reader->require_action(Device::DF_Calibration);

    home->reinitialize_device(reader.get());
    home->reinitialize_device(reader.get());
    // Nothing in the test confirms the calibration's prompt, so both executions can end only if
    // the controller confirms it.
    ASSERT_TRUE(kivo::test::wait_for([&executed] { return executed.count() == 2; }, 5000));
    EXPECT_EQ(executed.at(0).at(0).value<Device::DeviceFeature>(), Device::DF_Calibration);
    EXPECT_TRUE(executed.at(0).at(1).toBool());
    auto const configuration =
        reader->configuration(Device::DF_AbsorbanceMeasurement).value<osr::devices::AbsorbanceMeasurement_config>();
    // After a reinitialisation the readout is set to all wavelengths the reader offers, with auto
    // mode on.
    EXPECT_EQ(configuration.wavelengths(), reader->descriptor(Device::DF_AbsorbanceMeasurement).value<QList<int>>());
    EXPECT_TRUE(configuration.isAutoModeEnabled());

    reader->require_action(Device::DF_AbsorbanceMeasurement);
    reader->insert();
    reader->execute(Device::DF_AbsorbanceMeasurement);
    ASSERT_TRUE(kivo::test::wait_for([&prompts] { return prompts.count() == 2; }, 5000));
    // Delivers calls that are still queued, so that a confirmation on its way to the reader would
    // take effect before the checks that the readout is still waiting.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(executed.count(), 2);
    EXPECT_GE(reader->pending_executions(), 1);
}

TEST_F(HomeControllerTest, PublishesTheWelcomeChoicesAndHighlightsAReader)
{
    auto const reader = readers.bench->add(Model::Pelquin);
    auto const home = controller();
    auto const options = home->welcome_device_options();
    // One reader is connected but two choices are offered, so the choices are not the list of
    // connected readers.
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options.at(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Pelquin"));
    EXPECT_EQ(options.at(1).toMap().value(QStringLiteral("protocolType")).toInt(), 4);
    EXPECT_EQ(home->app_version(), QStringLiteral("2026.9.3"));
    EXPECT_EQ(home->devices_ptr()->rowCount(), 1);
    QSignalSpy const highlighted(home.get(), &HomeController::device_highlight_requested);
    home->highlight_device(reader.get());
    ASSERT_EQ(highlighted.count(), 1);
    EXPECT_EQ(highlighted.at(0).at(0).value<Device*>(), reader.get());
}

} // namespace

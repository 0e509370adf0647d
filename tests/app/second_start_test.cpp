// Later starts over a data folder that a running Kivo holds, in real starts of the application:
// help, the version and a wrong option are answered without asking for the folder; a file or a
// database a later start names is handed to the running Kivo, and the later start tells what
// became of it, with the reason the running Kivo's window shows when it was not opened; what is no
// well-formed request is refused, and what a later start gave up on is never carried out; whatever
// stands where a lock file once stood keeps no start out, and a removed one lets no second Kivo
// in; a later start touches none of the crash data; one that finds the folder held by a Kivo that
// does not answer, or that can make no socket, says so; and the socket is reached from a long data
// folder and whatever stood in its place.

#include "document_files.h"
#include "file_bytes.h"
#include "kivo_home.h"
#include "kivo_start.h"

#include "foundation/data/database/database.h"

#include <QDir>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using kivo::test::KivoHome;
using kivo::test::KivoStart;

QString const window_up = QStringLiteral("User interface created");
QString const already_running = QStringLiteral("Kivo is already running");

// A Kivo over `home` with its window up.
struct Running {
    explicit Running(KivoHome const& home, KivoStart::Command const& command = {})
        : kivo(KIVO_BINARY, home.folder.path(), command)
    {
        up = kivo.wait_for_output(window_up);
    }
    KivoStart kivo;
    bool up = false;
};

// A later start over `home` until it ends, or shows a window of its own; its exit code (-1 for one
// that did not end) and what it printed.
struct Later {
    int code = -1;
    QString output;
};

Later later_start(KivoHome const& home, QStringList const& arguments = {}, QString const& folder = {},
                  std::vector<std::pair<QString, QString>> const& environment = {})
{
    KivoStart later(KIVO_BINARY, home.folder.path(), {.arguments = arguments, .folder = folder, .environment = environment});
    later.wait_until([&] { return later.ended() || later.output().contains(window_up); });
    if (!later.ended())
        return {.code = -1, .output = later.output()};
    auto const code = later.terminate();
    return {.code = code, .output = later.output()};
}

// The data folder's entries but for the log, which every start writes.
std::vector<std::string> entries_but_the_log(fs::path const& data)
{
    std::vector<std::string> names;
    for (auto const& entry : fs::directory_iterator(data))
        if (!entry.path().filename().string().starts_with("Kivo."))
            names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Help, the version and a wrong option are answered as ever while Kivo runs, and neither the
// lock, the database nor the crash data is asked for.
TEST(LaterStart, HelpVersionAndAWrongOptionAreAnsweredAndTouchNothing)
{
    KivoHome const home;
    Running first(home);
    ASSERT_TRUE(first.up) << first.kivo.output().toStdString();
    auto const before = entries_but_the_log(home.data());
    struct Case {
        char const* option;
        int code;
        char const* printed;
    };
    for (auto const& [option, code, printed] : {Case{"--version", 0, "Kivo 2026.9.3\n"},
                                                Case{"--help", 0, "--import-database <path>"},
                                                Case{"--no-such-option", 1, "Unknown option 'no-such-option'."}}) {
        auto const later = later_start(home, {QString::fromUtf8(option)});
        EXPECT_EQ(later.code, code) << option << "\n" << later.output.toStdString();
        EXPECT_TRUE(later.output.contains(QString::fromUtf8(printed))) << option << "\n" << later.output.toStdString();
        EXPECT_FALSE(later.output.contains(already_running)) << later.output.toStdString();
    }
    EXPECT_EQ(entries_but_the_log(home.data()), before);
    EXPECT_FALSE(fs::exists(home.data() / "crash_backup"));
    EXPECT_EQ(first.kivo.terminate(), 0) << first.kivo.output().toStdString();
}

// The version is all a start asked for: a damaged database stays where it is, as it is.
TEST(LaterStart, TheVersionOverADamagedDatabaseSetsNothingAside)
{
    KivoHome const home;
    fs::create_directories(home.data());
    osr::foundation::data::Database("kivo_db", {"Kivo", "test"}, home.data()).store_text(R"({"id":"kept"})", "protocol", "mvx");
    auto const file = home.data() / "kivo_db.cblite2" / "db.sqlite3";
    kivo::test::overwrite_bytes(file, 0, std::string(100, '\x55'));
    auto const before = entries_but_the_log(home.data());
    auto const bytes = kivo::test::file_bytes(file);

    auto const later = later_start(home, {QStringLiteral("--version")});

    EXPECT_EQ(later.code, 0) << later.output.toStdString();
    EXPECT_TRUE(later.output.contains(QStringLiteral("Kivo 2026.9.3\n"))) << later.output.toStdString();
    EXPECT_EQ(entries_but_the_log(home.data()), before);
    EXPECT_EQ(kivo::test::file_bytes(file), bytes);
}

struct HandedFile {
    char const* kind;
    char const* name;
    std::function<bool(QString const& path, std::string const& name)> write;
    // What the running Kivo logs once it made the file's document its current one.
    char const* imported;
    friend void PrintTo(HandedFile const& c, std::ostream* os) { *os << c.kind; }
};

class HandedOver : public testing::TestWithParam<HandedFile> {};

// As a file manager opens a file with Kivo: the later start hands the running Kivo the file, named
// as the later start's own folder has it, and ends; the running Kivo imports it.
TEST_P(HandedOver, TheFileALaterStartNamesIsImportedByTheRunningKivo)
{
    KivoHome const home;
    Running first(home);
    ASSERT_TRUE(first.up) << first.kivo.output().toStdString();
    QTemporaryDir const files;
    auto const path = files.filePath(QString::fromUtf8(GetParam().name));
    ASSERT_TRUE(GetParam().write(path, "Handed over"));

    auto const later = later_start(home, {QString::fromUtf8(GetParam().name)}, files.path(),
                                   {{QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("the-desktops-token")}});

    EXPECT_EQ(later.code, 0) << later.output.toStdString();
    // Told once it is open, the path as it is: no marks set it apart in a terminal.
    EXPECT_TRUE(later.output.contains(QStringLiteral("Kivo is already running. It opened '%1' in its window.").arg(path)))
        << later.output.toStdString();
    EXPECT_FALSE(later.output.contains(window_up)) << later.output.toStdString();
    EXPECT_TRUE(first.kivo.wait_for_output(QString::fromUtf8(GetParam().imported))) << first.kivo.output().toStdString();
    // The desktop's token came along; offscreen takes none.
    EXPECT_TRUE(first.kivo.output().contains(
        QStringLiteral("The window is brought to the front; the platform 'offscreen' takes no activation token from Kivo")))
        << first.kivo.output().toStdString();
    EXPECT_EQ(first.kivo.terminate(), 0) << first.kivo.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, HandedOver,
    testing::Values(HandedFile{"protocol", "handed.kvp", &kivo::test::write_protocol_file,
                               "Currently active protocol changed: (none) -> Handed over"},
                    HandedFile{"result", "handed.kvr", &kivo::test::write_result_file,
                               "Currently active assay changed: (none) -> Handed over "}),
    [](auto const& info) { return std::string(info.param.kind); });

// A later start's "--import-database" is imported by the running Kivo, into the database it holds.
TEST(LaterStart, TheDatabaseALaterStartNamesIsImportedByTheRunningKivo)
{
    KivoHome const home;
    Running first(home);
    ASSERT_TRUE(first.up) << first.kivo.output().toStdString();
    QTemporaryDir const other;
    ASSERT_TRUE(kivo::test::write_protocol_database(other.path().toStdString(), "other", "Imported from another"));

    auto const later =
        later_start(home, {QStringLiteral("--import-database"), QStringLiteral("other.cblite2")}, other.path());

    EXPECT_EQ(later.code, 0) << later.output.toStdString();
    EXPECT_TRUE(later.output.contains(QStringLiteral("Kivo is already running. It imported the documents of the database '%1'.")
                                          .arg(other.filePath(QStringLiteral("other.cblite2")))))
        << later.output.toStdString();
    EXPECT_TRUE(first.kivo.wait_for_output(QStringLiteral("Migrated 1 of 1 documents of protocol/mvx from database 'other'")))
        << first.kivo.output().toStdString();
    EXPECT_TRUE(first.kivo.wait_for_output(QStringLiteral("holds 1 documents [protocol/mvx: 1]")))
        << first.kivo.output().toStdString();
    EXPECT_EQ(first.kivo.terminate(), 0) << first.kivo.output().toStdString();
    auto const stored = osr::foundation::data::Database::open_read_only("kivo_db", home.data())->load(2, "protocol", "mvx", "last_user_modified");
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_NE(stored.front().find("Imported from another"), std::string::npos);
}

// Any program of the user may write to the running Kivo's socket: what is no well-formed request
// is answered as refused and logged, the running Kivo goes on, and takes the next later start.
TEST(LaterStart, ARequestThatIsNotWellFormedIsRefused)
{
    KivoHome const home;
    Running first(home);
    ASSERT_TRUE(first.up) << first.kivo.output().toStdString();
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(kivo::test::later_start_socket(home.data()).string()));
    ASSERT_TRUE(socket.waitForConnected(10000)) << socket.errorString().toStdString();

    socket.write("{\"request\":\"open\",\"file\":\"relative.kvp\"}\n");

    while (!socket.canReadLine() && socket.waitForReadyRead(10000)) {
    }
    EXPECT_EQ(socket.readLine(), QByteArray("{\"answer\":\"refused\"}\n"));
    EXPECT_TRUE(first.kivo.wait_for_output(
        QStringLiteral("A request of a later start was refused: its 'file' is no absolute path")))
        << first.kivo.output().toStdString();
    auto const later = later_start(home);
    EXPECT_EQ(later.code, 0) << later.output.toStdString();
    EXPECT_TRUE(later.output.contains(QStringLiteral("Kivo is already running. Its window is brought to the front.")))
        << later.output.toStdString();
    EXPECT_FALSE(first.kivo.output().contains(QStringLiteral("A later start named the file")))
        << first.kivo.output().toStdString();
    EXPECT_EQ(first.kivo.terminate(), 0) << first.kivo.output().toStdString();
}

struct LockFileShape {
    char const* shape;
    std::function<void(fs::path const& lock_file)> make;
    friend void PrintTo(LockFileShape const& c, std::ostream* os) { *os << c.shape; }
};

class LockFileOfAnyShape : public testing::TestWithParam<LockFileShape> {};

// Where a lock file of an earlier version stands, whatever it became (read-only, another user's as
// a run under sudo leaves it, a folder, a link), a start opens.
TEST_P(LockFileOfAnyShape, KeepsNoStartOut)
{
    KivoHome const home;
    fs::create_directories(home.data());
    GetParam().make(home.data() / "kivo_db.lock");

    Running start(home);

    EXPECT_TRUE(start.up) << start.kivo.output().toStdString();
    EXPECT_EQ(start.kivo.terminate(), 0) << start.kivo.output().toStdString();
}

void lock_file(fs::path const& path, fs::perms permissions)
{
    std::ofstream(path) << "";
    fs::permissions(path, permissions);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LockFileOfAnyShape,
    testing::Values(LockFileShape{"read_only", [](fs::path const& path) { lock_file(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); }},
                    LockFileShape{"another_users",
                                  [](fs::path const& path) {
                                      lock_file(path, fs::perms::owner_read | fs::perms::owner_write);
                                      // nobody's, as a run under sudo leaves root's; only root may give it away.
                                      static_cast<void>(::chown(path.c_str(), 65534, 65534));
                                  }},
                    LockFileShape{"folder", [](fs::path const& path) { fs::create_directory(path); }},
                    LockFileShape{"link", [](fs::path const& path) { fs::create_symlink("/nonexistent/kivo_db.lock", path); }}),
    [](auto const& info) { return std::string(info.param.shape); });

// A lock file removed by hand while Kivo runs lets no second Kivo in: the later start hands over.
TEST(LaterStart, ALockFileRemovedWhileKivoRunsLetsNoSecondKivoIn)
{
    KivoHome const home;
    Running first(home);
    ASSERT_TRUE(first.up) << first.kivo.output().toStdString();
    std::error_code ignored;
    fs::remove(home.data() / "kivo_db.lock", ignored);

    auto const later = later_start(home);

    EXPECT_EQ(later.code, 0) << later.output.toStdString();
    EXPECT_TRUE(later.output.contains(already_running)) << later.output.toStdString();
    EXPECT_FALSE(later.output.contains(window_up)) << later.output.toStdString();
    EXPECT_EQ(first.kivo.terminate(), 0) << first.kivo.output().toStdString();
}

// The crash data beside the database is the running Kivo's: a later start neither moves its dumps
// nor runs the crash reporter.
TEST(LaterStart, TouchesNoneOfTheCrashData)
{
    KivoHome const home;
    Running first(home);
    ASSERT_TRUE(first.up) << first.kivo.output().toStdString();
    auto const dump = home.data() / "sentry" / "reports" / "later.dmp";
    fs::create_directories(dump.parent_path());
    std::ofstream(dump) << "a dump of the running Kivo's";
    kivo::test::StartLog const log(home.data());

    KivoStart later(KIVO_BINARY, home.folder.path());
    ASSERT_TRUE(later.wait_until([&] { return later.ended() || later.output().contains(window_up); }));
    EXPECT_EQ(later.terminate(), 0) << later.output().toStdString();

    EXPECT_TRUE(fs::exists(dump));
    EXPECT_FALSE(fs::exists(home.data() / "crash_backup"));
    auto const lines_of_later = QStringLiteral("[%1] [sentry]").arg(later.id());
    EXPECT_FALSE(log.text().contains(lines_of_later)) << log.text().toStdString();
    EXPECT_EQ(first.kivo.terminate(), 0) << first.kivo.output().toStdString();
}

// The data folder is held, but nothing answers (a Kivo that hangs): the later start says that its
// file was not opened, and ends with 1.
TEST(LaterStart, ARunningKivoThatDoesNotAnswerIsTold)
{
    KivoHome const home;
    fs::create_directories(home.data());
    int const held = ::open(home.data().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    auto const later = later_start(home, {QStringLiteral("/data/unanswered.kvp")});

    ::close(held);
    EXPECT_EQ(later.code, 1) << later.output.toStdString();
    static QRegularExpression const told(
        QStringLiteral("Kivo is already running, but it does not answer, so .*/data/unanswered.kvp.* was not opened."));
    EXPECT_TRUE(told.match(later.output).hasMatch()) << later.output.toStdString();
}

} // namespace

namespace {

// A data folder whose path is 150 characters long, far over a local socket's 107: the later start
// reaches the running Kivo all the same and hands it its file.
TEST(LaterStart, AFileIsHandedOverFromADataFolderOfAHundredAndFiftyCharacters)
{
    KivoHome const home;
    auto const data_home = home.folder.filePath(QStringLiteral("data/"));
    auto const deep = data_home + QString(150 - data_home.size() - QStringLiteral("/Ostrel/Kivo").size(), QLatin1Char('d'));
    auto const data = fs::path((deep + QStringLiteral("/Ostrel/Kivo")).toStdString());
    ASSERT_EQ(data.string().size(), 150U);
    KivoStart::Command const deep_data{.environment = {{QStringLiteral("XDG_DATA_HOME"), deep}}};
    KivoStart first(KIVO_BINARY, home.folder.path(), deep_data);
    ASSERT_TRUE(first.wait_for_output(window_up)) << first.output().toStdString();
    QTemporaryDir const files;
    auto const path = files.filePath(QStringLiteral("deep.kvp"));
    ASSERT_TRUE(kivo::test::write_protocol_file(path, "From deep down"));

    KivoStart later(KIVO_BINARY, home.folder.path(),
                    {.arguments = {path}, .environment = deep_data.environment});
    ASSERT_TRUE(later.wait_until([&] { return later.ended(); })) << later.output().toStdString();

    EXPECT_EQ(later.terminate(), 0) << later.output().toStdString();
    EXPECT_TRUE(later.output().contains(QStringLiteral("Kivo is already running. It opened"))) << later.output().toStdString();
    EXPECT_TRUE(first.wait_for_output(QStringLiteral("Currently active protocol changed: (none) -> From deep down")))
        << first.output().toStdString();
    EXPECT_TRUE(fs::exists(data / "kivo_db.cblite2"));
    EXPECT_EQ(first.terminate(), 0) << first.output().toStdString();
}

// Whatever stands where a socket goes, a folder with something in it, is cleared: where a killed
// run's socket lay, and where the socket of earlier versions lay in the data folder.
TEST(LaterStart, AFolderNamedLikeTheSocketKeepsNoLaterStartOut)
{
    KivoHome const home;
    fs::path socket;
    {
        Running killed(home);
        ASSERT_TRUE(killed.up) << killed.kivo.output().toStdString();
        socket = kivo::test::later_start_socket(home.data());
        killed.kivo.kill();
    }
    for (auto const& place : {socket, home.data() / "kivo.socket"}) {
        if (place.empty())
            continue;
        fs::remove_all(place);
        fs::create_directories(place / "inside");
        std::ofstream(place / "inside" / "a file") << "in the way";
    }
    Running first(home);
    ASSERT_TRUE(first.up) << first.kivo.output().toStdString();
    QTemporaryDir const files;
    auto const path = files.filePath(QStringLiteral("after the folder.kvp"));
    ASSERT_TRUE(kivo::test::write_protocol_file(path, "After the folder"));

    auto const later = later_start(home, {path});

    EXPECT_EQ(later.code, 0) << later.output.toStdString();
    EXPECT_TRUE(first.kivo.wait_for_output(QStringLiteral("Currently active protocol changed: (none) -> After the folder")))
        << first.kivo.output().toStdString();
    EXPECT_EQ(first.kivo.terminate(), 0) << first.kivo.output().toStdString();
}

// The running Kivo has no runtime folder and a temporary folder whose path leaves no room for a
// socket's name: a later start is told at once that it cannot take the file, and what to do.
TEST(LaterStart, WhereNoSocketCanBeMadeALaterStartIsToldAtOnce)
{
    KivoHome const home;
    auto const long_temporary = home.folder.filePath(QStringLiteral("t/") + QString(110, QLatin1Char('t')));
    ASSERT_TRUE(QDir().mkpath(long_temporary));
    KivoStart first(KIVO_BINARY, home.folder.path(),
                    {.environment = {{QStringLiteral("XDG_RUNTIME_DIR"), QString()},
                                     {QStringLiteral("TMPDIR"), long_temporary}}});
    ASSERT_TRUE(first.wait_for_output(window_up)) << first.output().toStdString();

    auto const later = later_start(home, {QStringLiteral("/data/not taken.kvp")});

    EXPECT_EQ(later.code, 1) << later.output.toStdString();
    EXPECT_TRUE(later.output.contains(QStringLiteral(
        "Kivo is already running, but it cannot take files from other starts now, so '/data/not taken.kvp' was not "
        "opened. Open the file from Kivo's window, or quit Kivo and open the file again.")))
        << later.output.toStdString();
    EXPECT_FALSE(later.output.contains(QStringLiteral("does not answer"))) << later.output.toStdString();
    EXPECT_EQ(first.terminate(), 0) << first.output().toStdString();
}

} // namespace

namespace {

struct NotDoneCase {
    char const* what;
    // Makes what the later start names in `folder`; the arguments naming it.
    std::function<QStringList(QString const& folder)> make;
    // What the later start prints, with "%1" for the path it names.
    char const* printed;
    // The window's notification: its message, with "%1" for the path, and its reason.
    char const* message;
    char const* reason;
    friend void PrintTo(NotDoneCase const& c, std::ostream* os) { *os << c.what; }
};

class HandedOverNotDone : public testing::TestWithParam<NotDoneCase> {};

// What the running Kivo cannot open or import, the later start tells with the reason the running
// Kivo's window shows, and ends with 1.
TEST_P(HandedOverNotDone, IsToldWithTheReasonTheWindowShows)
{
    KivoHome const home;
    Running first(home);
    ASSERT_TRUE(first.up) << first.kivo.output().toStdString();
    kivo::test::StartLog const log(home.data());
    QTemporaryDir const files;
    auto const arguments = GetParam().make(files.path());
    auto const path = arguments.last();

    auto const later = later_start(home, arguments);

    EXPECT_EQ(later.code, 1) << later.output.toStdString();
    EXPECT_TRUE(later.output.contains(QString::fromUtf8(GetParam().printed).arg(path))) << later.output.toStdString();
    auto const shown = QStringLiteral("Message: \t%1\nExtended:\t%2")
                           .arg(QString::fromUtf8(GetParam().message).arg(QStringLiteral("\u2068%1\u2069").arg(path)),
                                QString::fromUtf8(GetParam().reason).arg(path));
    EXPECT_TRUE(first.kivo.wait_until([&] { return log.text().contains(shown); })) << log.text().toStdString();
    EXPECT_EQ(first.kivo.terminate(), 0) << first.kivo.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandedOverNotDone,
    testing::Values(
        NotDoneCase{"missing_file",
                    [](QString const& folder) { return QStringList{QDir(folder).filePath(QStringLiteral("missing.kvp"))}; },
                    "Kivo is already running, but '%1' was not opened. The file '%1' does not exist.",
                    "'%1' could not be opened.", "The file '%1' does not exist."},
        NotDoneCase{"text_file",
                    [](QString const& folder) {
                        auto const path = QDir(folder).filePath(QStringLiteral("notes.txt"));
                        std::ofstream(path.toStdString()) << "a note, no protocol";
                        return QStringList{path};
                    },
                    "Kivo is already running, but '%1' was not opened. Kivo opens protocol files (.kvp, .osr1p) and "
                    "result files (.kvr, .osr1a).",
                    "'%1' could not be opened.", "Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a)."},
        NotDoneCase{"missing_database",
                    [](QString const& folder) {
                        return QStringList{QStringLiteral("--import-database"),
                                           QDir(folder).filePath(QStringLiteral("nowhere.cblite2"))};
                    },
                    "Kivo is already running, but the documents of the database '%1' were not imported. There is no "
                    "database there.",
                    "The documents of the database '%1' were not imported.", "There is no database there."},
        NotDoneCase{"damaged_database",
                    [](QString const& folder) {
                        EXPECT_TRUE(kivo::test::write_protocol_database(folder.toStdString(), "damaged", "Damaged"));
                        kivo::test::overwrite_bytes(fs::path(folder.toStdString()) / "damaged.cblite2" / "db.sqlite3", 0,
                                                    std::string(100, '\x55'));
                        return QStringList{QStringLiteral("--import-database"),
                                           QDir(folder).filePath(QStringLiteral("damaged.cblite2"))};
                    },
                    "Kivo is already running, but the documents of the database '%1' were not imported. The database is "
                    "damaged; the log names what could not be read.",
                    "The documents of the database '%1' were not imported.",
                    "The database is damaged; the log names what could not be read."}),
    [](auto const& info) { return std::string(info.param.what); });

// A later start gives up on a running Kivo that was stopped: once that Kivo goes on, it never
// carries out what the later start gave up on, which a user who opens the file again would get
// twice.
TEST(LaterStart, ARequestGivenUpOnWhileKivoWasStoppedIsNotCarriedOut)
{
    KivoHome const home;
    Running first(home, {.own_process_group = true});
    ASSERT_TRUE(first.up) << first.kivo.output().toStdString();
    kivo::test::StartLog const log(home.data());
    QTemporaryDir const files;
    auto const path = files.filePath(QStringLiteral("given up.kvp"));
    ASSERT_TRUE(kivo::test::write_protocol_file(path, "Given up"));
    ASSERT_EQ(::kill(static_cast<pid_t>(first.kivo.id()), SIGSTOP), 0);

    auto const later = later_start(home, {path});

    ::kill(static_cast<pid_t>(first.kivo.id()), SIGCONT);
    EXPECT_EQ(later.code, 1) << later.output.toStdString();
    EXPECT_TRUE(later.output.contains(QStringLiteral(
        "Kivo is already running, but it does not answer, so '%1' was not opened. Wait until Kivo answers, then open the "
        "file again.").arg(path)))
        << later.output.toStdString();
    auto const given_up = QStringLiteral("A later start gave up before its request was carried out; it is not carried "
                                         "out: file '%1', database to import ''").arg(path);
    auto const carried_out = QStringLiteral("A later start named the file: %1").arg(path);
    ASSERT_TRUE(first.kivo.wait_until([&] { return log.text().contains(given_up) || log.text().contains(carried_out); }))
        << log.text().toStdString();
    // The next later start is carried out; the one given up on never was.
    EXPECT_EQ(later_start(home).code, 0);
    EXPECT_TRUE(log.text().contains(given_up)) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(carried_out)) << log.text().toStdString();
    EXPECT_EQ(first.kivo.terminate(), 0) << first.kivo.output().toStdString();
    EXPECT_FALSE(first.kivo.output().contains(QStringLiteral("-> Given up"))) << first.kivo.output().toStdString();
}

} // namespace

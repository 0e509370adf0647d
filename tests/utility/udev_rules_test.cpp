/*
 * Checks how device access rules reach a Linux system: reading versions, judging the installed
 * file, staging a copy, building shell commands and running them through pkexec. The version steps
 * build on each other: a missing file reads as empty, empty text as version 0, and 0 as Missing.
 * install() runs a script carrying the checksum of the shipped rules and reports through
 * install_finished, while manual_command() gives the user a sudo line instead. The install tests
 * that reach pkexec put their own, or none, on PATH and wait in the event loop.
 */
#include "utility/udev_rules.h"
#include "utility/udev_rules_detail.h"

#include "log_capture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSEngine>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using utility::UdevRules;
namespace detail = utility::detail;

struct VersionCase {
    char const* content;
    int expected;
    friend void PrintTo(VersionCase const& c, std::ostream* os) { *os << "version " << c.expected; }
};

class ParseVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(ParseVersion, ReadsTheVersionLine)
{
    EXPECT_EQ(detail::parse_version(QByteArray(GetParam().content)), GetParam().expected) << GetParam().content;
}

// Spaces around the word and the line's place in the file don't matter, but text before the hash
// sign disqualifies the line. No version line gives 0, and so does 99999999999, which exceeds the
// int limit of 2147483647.
INSTANTIATE_TEST_SUITE_P(Table, ParseVersion,
                         testing::Values(VersionCase{"#version:7\n", 7},
                                         VersionCase{"# Ostrel device access rules.\n#\n#\n# version: 2\n", 2},
                                         VersionCase{"# Ostrel device access rules.\n", 0}, VersionCase{"", 0},
                                         VersionCase{"# version: 99999999999\n", 0},
                                         VersionCase{"x # version: 3\n", 0}));

TEST(UdevRulesFiles, MissingFileReadsAsVersionZero)
{
    EXPECT_TRUE(detail::read_file(QStringLiteral("/nonexistent/70-ostrel.rules")).isEmpty());
    EXPECT_EQ(detail::parse_version(detail::read_file(QStringLiteral("/nonexistent/70-ostrel.rules"))), 0);
}

TEST(UdevRulesFiles, ShippedRulesAreVersionOneWithTwentyFourLines)
{
    auto const content = detail::read_file(QString::fromLatin1(detail::shipped_rules_resource));
    auto const lines = content.split('\n');
    ASSERT_EQ(lines.size(), 25); // 24 lines, each ending in a line feed
    EXPECT_EQ(lines[2], "# version: 1");
    EXPECT_TRUE(lines[4].startsWith(R"(SUBSYSTEM=="usb", ATTRS{idVendor}==")"));
    EXPECT_TRUE(lines[13].startsWith(R"(SUBSYSTEM=="hidraw", ATTRS{idVendor}==")"));
    EXPECT_TRUE(lines[23].endsWith(R"(TAG+="uaccess", ENV{ID_MM_DEVICE_IGNORE}="1")"));
    EXPECT_EQ(UdevRules().shipped_version(), 1);
}

struct StatusCase {
    int installed;
    int shipped;
    UdevRules::Status expected;
    friend void PrintTo(StatusCase const& c, std::ostream* os) { *os << c.installed << " of " << c.shipped; }
};

class LinuxStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(LinuxStatus, FollowsTheInstalledVersion)
{
    EXPECT_EQ(detail::status_for(GetParam().installed, GetParam().shipped), GetParam().expected);
}

// An installed version of 0 means Missing, and a lower one than shipped is Outdated. Anything at
// or above the shipped version is up to date, so 3 of 2 asks for no downgrade.
INSTANTIATE_TEST_SUITE_P(Table, LinuxStatus,
                         testing::Values(StatusCase{0, 1, UdevRules::Status::Missing},
                                         StatusCase{1, 2, UdevRules::Status::Outdated},
                                         StatusCase{2, 2, UdevRules::Status::UpToDate},
                                         StatusCase{3, 2, UdevRules::Status::UpToDate}));

TEST(UdevRulesCommands, QuotesForTheShell)
{
    // A single quote can't be escaped inside single quotes, so each one closes the string, adds an
    // escaped quote and opens a new string: o'neil becomes o'\''neil between the outer quotes.
    EXPECT_EQ(detail::quote_for_shell(QStringLiteral("/home/o'neil/x")), QStringLiteral(R"('/home/o'\''neil/x')"));
    EXPECT_EQ(detail::quote_for_shell(QStringLiteral("/S/70-ostrel.rules")), QStringLiteral("'/S/70-ostrel.rules'"));
}

TEST(UdevRulesCommands, ManualCommandInstallsTheStagedFileWithSudo)
{
    // The prefix comes before all three commands, because one sudo covers one command. The &&
    // chain reloads and triggers only after the file was installed, and "--" keeps a path from
    // being read as an option.
    EXPECT_EQ(detail::install_script(QStringLiteral("/S/70-ostrel.rules"), QStringLiteral("sudo ")),
              QStringLiteral("sudo install -m 0644 -- '/S/70-ostrel.rules' '/etc/udev/rules.d/70-ostrel.rules' && "
                             "sudo udevadm control --reload-rules && sudo udevadm trigger --subsystem-match=usb "
                             "--subsystem-match=hidraw --subsystem-match=tty"));
}

TEST(UdevRulesStaging, StagesTheShippedRulesInAFreshPrivateFolder)
{
    auto const first = detail::stage_rules();
    auto const second = detail::stage_rules();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(QFileInfo(first).path(), QFileInfo(second).path());
    EXPECT_TRUE(first.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("70-ostrel.rules"));
    EXPECT_EQ(detail::read_file(first), detail::read_file(QString::fromLatin1(detail::shipped_rules_resource)));
    // Qt writes permissions as hex digits: 0x0077 masks group and others, so the folder must grant
    // them nothing.
    EXPECT_EQ(QFileInfo(QFileInfo(first).path()).permissions() & 0x0077, QFileDevice::Permissions());
    detail::remove_staged_rules(first);
    detail::remove_staged_rules(second);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(first).path()));
}

TEST(UdevRulesStaging, ManualCommandNamesTheStagedFile)
{
    UdevRules rules;
    auto const command = rules.manual_command();
    // Cuts out the text between the first two single quotes. In "sudo install -m 0644 --
    // '/S/70-ostrel.rules'" the first quote is at index 24, so the path starts at 25; the next
    // quote is at 43, which makes it 18 characters long. This relies on a staging path without
    // quotes of its own.
    auto const staged_start = command.indexOf(QLatin1Char('\'')) + 1;
    auto const staged = command.mid(staged_start, command.indexOf(QLatin1Char('\''), staged_start) - staged_start);
    EXPECT_EQ(command, detail::install_script(staged, QStringLiteral("sudo ")));
    EXPECT_TRUE(QFileInfo::exists(staged));
    detail::remove_staged_rules(staged);
}

// The failure dialog shows the command and copies it with a second call: both name one staged file,
// written anew each time, and repeated calls leave no further staging folders behind.
TEST(UdevRulesStaging, ManualCommandsOfOneInstanceShareTheirStagedFile)
{
    auto const data_folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    auto const staging_folders = [&data_folder] {
        return data_folder.entryList({QStringLiteral("udev-rules-*")}, QDir::Dirs).size();
    };
    // Earlier tests or runs may have left folders behind, so the later count is compared with this
    // value and not with zero.
    auto const before = staging_folders();
    UdevRules rules;
    auto const shown = rules.manual_command();
    auto const staged_start = shown.indexOf(QLatin1Char('\'')) + 1;
    auto const staged = shown.mid(staged_start, shown.indexOf(QLatin1Char('\''), staged_start) - staged_start);
    {
        // Spoils the staged file, so the comparison below passes only if a later call wrote it
        // again. The scope flushes and closes the file before that.
        QFile file(staged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("# changed since\n");
    }
    rules.copy_manual_command();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
    EXPECT_EQ(rules.manual_command(), shown);
    EXPECT_EQ(detail::read_file(staged), detail::read_file(QString::fromLatin1(detail::shipped_rules_resource)));
    EXPECT_EQ(staging_folders(), before + 1);
    detail::remove_staged_rules(staged);
}

TEST(UdevRulesStaging, CopiesTheManualCommandToTheClipboard)
{
    QGuiApplication::clipboard()->clear();
    UdevRules rules;
    rules.copy_manual_command();
    auto const copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("sudo install -m 0644 -- '"))) << copied.toStdString();
    EXPECT_TRUE(copied.endsWith(QStringLiteral("--subsystem-match=tty")));
}

// Runs the verified copy as the privileged shell would; returns the shell's exit code.
int run_verified_copy(QString const& staged, QString const& target)
{
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), detail::verified_copy_script(staged, detail::shipped_rules_sha256(), target)});
    shell.waitForFinished();
    return shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
}

TEST(UdevRulesVerifiedCopy, InstallsOnlyTheShippedRules)
{
    QTemporaryDir folder;
    auto const shipped = detail::read_file(QString::fromLatin1(detail::shipped_rules_resource));
    auto const write = [&folder](QString const& name, QByteArray const& content) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    auto const genuine = write(QStringLiteral("genuine"), shipped);
    // The appended line leaves the shipped rules intact but changes the checksum, so the copy has
    // to be refused.
    auto const swapped = write(QStringLiteral("swapped"), shipped + "RUN+=\"/bin/sh -c 'id > /tmp/owned'\"\n");
    // The link leads to a file with the right content, so its refusal rests on being a link and
    // not on the checksum.
    auto const link = folder.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(genuine, link));
    // The apostrophe in the name checks that the script quotes its target as well.
    auto const target = folder.filePath(QStringLiteral("it's installed.rules"));

    EXPECT_NE(run_verified_copy(swapped, target), 0);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_NE(run_verified_copy(link, target), 0);
    EXPECT_FALSE(QFileInfo::exists(target));

    EXPECT_EQ(run_verified_copy(genuine, target), 0);
    EXPECT_EQ(detail::read_file(target), shipped);
    EXPECT_EQ(QFileInfo(target).permissions() & 0x0777, QFileDevice::Permissions(0x0644));
}

// Puts a fake "pkexec" first on PATH (or, with no script, leaves PATH without any pkexec).
class FakePkexec {
public:
    explicit FakePkexec(QByteArray const& script = {})
        : old_path_(qgetenv("PATH"))
    {
        // The inner scope closes the file before it can be started; Linux refuses to execute a
        // file that is open for writing.
        if (!script.isEmpty()) {
            QFile file(folder_.filePath(QStringLiteral("pkexec")));
            file.open(QIODevice::WriteOnly);
            file.write("#!/bin/sh\n" + script);
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        }
        // With a script the old PATH follows, so tools such as dirname are still found. Without
        // one, PATH holds the empty folder alone, which hides a pkexec installed on the machine.
        qputenv("PATH", folder_.path().toUtf8() + (script.isEmpty() ? QByteArray() : ":" + old_path_));
    }
    ~FakePkexec() { qputenv("PATH", old_path_); }
    [[nodiscard]] QString file(QString const& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QByteArray old_path_;
};

void wait_for_finish(QSignalSpy& finished)
{
    // Waits at most 100 times 100 ms, about 10 seconds. The spy is tested first, so a signal that
    // came before this call ends the loop at once.
    for (int wait = 0; wait < 100 && finished.isEmpty(); ++wait)
        finished.wait(100);
    ASSERT_EQ(finished.count(), 1);
}

TEST(UdevRulesInstall, WithoutPkexecReportsNoPolkit)
{
    FakePkexec const no_pkexec;
    kivo::test::LogCapture log;
    UdevRules rules;
    QSignalSpy finished(&rules, &UdevRules::install_finished);
    QSignalSpy installing(&rules, &UdevRules::installing_changed);
    rules.install();
    wait_for_finish(finished);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_EQ(finished[0][1].value<UdevRules::Failure>(), UdevRules::Failure::NoPolkit);
    EXPECT_FALSE(rules.installing());
    EXPECT_EQ(installing.count(), 2);
    EXPECT_TRUE(log.contains("pkexec could not be started to install the Ostrel udev rules"));
}

TEST(UdevRulesInstall, CancelledAuthenticationIsRejected)
{
    // pkexec exits with 126 when the user dismisses the authentication dialog. The text on stderr
    // has to turn up in the log line.
    FakePkexec const cancelling("echo 'Not authorized' >&2\nexit 126\n");
    kivo::test::LogCapture log;
    UdevRules rules;
    QSignalSpy finished(&rules, &UdevRules::install_finished);
    rules.install();
    wait_for_finish(finished);
    EXPECT_EQ(finished[0][1].value<UdevRules::Failure>(), UdevRules::Failure::Rejected);
    EXPECT_FALSE(rules.installing());
    EXPECT_TRUE(log.contains("Installing the Ostrel udev rules failed with exit code 126: Not authorized"));
}

TEST(UdevRulesInstall, RunsTheVerifiedCommandThroughPkexecOnce)
{
    // Writes its arguments one per line to a file beside itself and installs nothing. It ends with
    // 0, which install() reports as success.
    FakePkexec const recording("printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\n");
    UdevRules rules;
    QSignalSpy finished(&rules, &UdevRules::install_finished);
    QSignalSpy installing(&rules, &UdevRules::installing_changed);
    rules.install();
    EXPECT_TRUE(rules.installing());
    // The end of the first run can only come through the event loop, which has not run yet.
    rules.install();
    // One change so far: the second install() was ignored while the first was running.
    EXPECT_EQ(installing.count(), 1);
    wait_for_finish(finished);
    EXPECT_TRUE(finished[0][0].toBool());
    EXPECT_EQ(finished[0][1].value<UdevRules::Failure>(), UdevRules::Failure::None);

    auto const arguments = QString::fromUtf8(detail::read_file(recording.file(QStringLiteral("arguments"))));
    EXPECT_TRUE(arguments.startsWith(QStringLiteral("/bin/sh\n-c\nwork=$(mktemp -d)")));
    EXPECT_TRUE(arguments.contains(QString::fromLatin1(detail::shipped_rules_sha256())));
    EXPECT_TRUE(arguments.contains(QStringLiteral("'/etc/udev/rules.d/70-ostrel.rules'")));
    EXPECT_TRUE(arguments.trimmed().endsWith(
        QStringLiteral("udevadm trigger --subsystem-match=usb --subsystem-match=hidraw --subsystem-match=tty")));
}

TEST(UdevRulesInstall, WithoutWritableDataFolderNothingIsPrepared)
{
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    auto const old_data_home = qgetenv("XDG_DATA_HOME");
    // A data folder below a regular file can't be created, so staging fails even when the tests
    // run as root.
    qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8() + "/data");

    UdevRules rules;
    QSignalSpy finished(&rules, &UdevRules::install_finished);
    QSignalSpy installing(&rules, &UdevRules::installing_changed);
    rules.install();
    EXPECT_EQ(rules.manual_command(), QString());
    qputenv("XDG_DATA_HOME", old_data_home);

    // No event loop has run here, so install() must have reported the failure before it returned,
    // without ever counting as installing.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][1].value<UdevRules::Failure>(), UdevRules::Failure::NotPrepared);
    EXPECT_EQ(installing.count(), 0);
}

TEST(UdevRulesSingleton, CreateHandsOutThePublishedInstanceWhileItLives)
{
    QJSEngine first_engine;
    QJSEngine second_engine;
    // A temporary that no shared_ptr owns is refused; publishing works for the shared instance
    // below.
    EXPECT_THROW(UdevRules().register_qml_instance(), std::logic_error);
    {
        auto const rules = std::make_shared<UdevRules>();
        rules->register_qml_instance();
        EXPECT_EQ(UdevRules::create(nullptr, &first_engine), rules.get());
        EXPECT_EQ(UdevRules::create(nullptr, &second_engine), rules.get());
        EXPECT_EQ(QJSEngine::objectOwnership(rules.get()), QJSEngine::CppOwnership);
        // The engine of the first create() call stays the recorded one, even after a second engine
        // has asked.
        EXPECT_EQ(UdevRules::js_engine(), &first_engine);
    }
    // Publishing doesn't keep the instance alive: once the last shared_ptr is gone, create()
    // returns null.
    EXPECT_EQ(UdevRules::create(nullptr, &first_engine), nullptr);
}

} // namespace

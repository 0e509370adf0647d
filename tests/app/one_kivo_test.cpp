// One Kivo per database, in real starts of the application: a second start while another holds the
// database (here, while it carries a damaged lab database into a new one) hands that Kivo its
// command line, touching nothing, and is told what became of it, also when the repair is quit
// first; of two starts at the same instant exactly one opens; a Kivo that was killed keeps no
// later start out; and a start that could not open its database, showing why in a window of its
// own, ends when the system ends it.

#include "damaged_files.h"
#include "document_files.h"
#include "kivo_home.h"
#include "kivo_start.h"
#include "lab_database.h"
#include "virtual_display.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using kivo::test::KivoHome;
using kivo::test::KivoStart;
using kivo::test::StartLog;

QString const window_up = QStringLiteral("User interface created");
QString const already_running = QStringLiteral("Kivo is already running");

// The second start hands over and leaves at once with 0, telling so on its output; its output.
QString second_start_hands_over(KivoHome const& home, QStringList const& arguments = {})
{
    KivoStart second(KIVO_BINARY, home.folder.path(), {.arguments = arguments, .folder = {}});
    EXPECT_TRUE(second.wait_until([&] { return second.ended(); })) << second.output().toStdString();
    EXPECT_FALSE(second.output().contains(window_up));
    EXPECT_EQ(second.terminate(), 0) << second.output().toStdString();
    return second.output();
}

TEST(OneKivo, ASecondStartDuringACarryLeavesTheCarryAlone)
{
    auto const& lab = kivo::test::lab::lab_database();
    KivoHome const home(lab.closed());
    kivo::test::damaged::overwrite_at(kivo::test::damaged::file_in(home.data()), 0, 100);
    StartLog const log(home.data());
    KivoStart first(KIVO_BINARY, home.folder.path());
    ASSERT_TRUE(first.wait_until([&] { return kivo::test::any_entry_starting_with(home.data(), "kivo_db.carrying-"); }))
        << first.output().toStdString();

    // While the first still repairs its database, its window is not up: the later starts are told
    // so, and the file one names opens once the window is up, which its later start waits for.
    EXPECT_TRUE(second_start_hands_over(home).contains(QStringLiteral(
        "Kivo is already running and is repairing its database. Its window comes up once the repair is done.")));
    QTemporaryDir const files;
    auto const protocol = files.filePath(QStringLiteral("during the carry.kvp"));
    ASSERT_TRUE(kivo::test::write_protocol_file(protocol, "Handed over during the carry"));
    auto const printed = second_start_hands_over(home, {protocol});
    EXPECT_TRUE(printed.contains(QStringLiteral(
        "Kivo is already running and is repairing its database. It opens '%1' once the repair is done.").arg(protocol)))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Kivo is already running. It opened '%1' in its window.").arg(protocol)))
        << printed.toStdString();
    EXPECT_TRUE(first.wait_until([&] {
        return log.text().contains(QStringLiteral("A later start handed over its command line: file '%1', database to "
                                                  "import ''; it is taken once the window is up")
                                       .arg(protocol));
    })) << log.text().toStdString();
    EXPECT_TRUE(first.wait_for_output(QStringLiteral("Currently active protocol changed: (none) -> Handed over during the carry")))
        << first.output().toStdString();

    auto const told =
        QStringLiteral("Kivo started a new one with the %1 documents it could read.").arg(lab.closed_texts.size());
    EXPECT_TRUE(first.wait_until([&] { return log.text().contains(told); })) << log.text().toStdString();
    EXPECT_EQ(first.terminate(), 0) << first.output().toStdString();
    // One carry, and no scratch copy of it taken for one a kill left.
    EXPECT_EQ(log.text().count(QStringLiteral("documents of the damaged database were carried into the new one")), 1)
        << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(QStringLiteral("left by a carry-over that was cut short"))) << log.text().toStdString();
    // Every document carried once, and the protocol handed over beside them.
    auto documents = kivo::test::lab::documents_in(home.data());
    auto const handed = std::erase_if(documents, [&lab](auto const& document) {
        return !lab.closed_texts.contains(document.first)
            && document.second.find("Handed over during the carry") != std::string::npos;
    });
    EXPECT_EQ(handed, 1U);
    EXPECT_TRUE(documents == lab.closed_texts) << documents.size() << " documents besides it, " << lab.closed_texts.size()
                                               << " carried";
}

// Started together over a new data folder, again and again: one opens, the other tells and leaves.
TEST(OneKivo, OfTwoStartsAtTheSameInstantExactlyOneOpens)
{
    for (int pair = 0; pair < 5; ++pair) {
        KivoHome const home;
        KivoStart one(KIVO_BINARY, home.folder.path());
        KivoStart other(KIVO_BINARY, home.folder.path());
        ASSERT_TRUE(one.wait_until([&] { return one.output().contains(window_up) || one.ended(); }));
        ASSERT_TRUE(other.wait_until([&] { return other.output().contains(window_up) || other.ended(); }));
        auto& opened = one.ended() ? other : one;
        auto& left = one.ended() ? one : other;
        EXPECT_FALSE(opened.ended()) << "pair " << pair << ": both left";
        EXPECT_TRUE(left.ended()) << "pair " << pair << ": both opened";
        EXPECT_TRUE(left.output().contains(already_running)) << left.output().toStdString();
        EXPECT_EQ(left.terminate(), 0) << left.output().toStdString();
        EXPECT_EQ(opened.terminate(), 0) << opened.output().toStdString();
    }
}

TEST(OneKivo, AKivoKilledKeepsNoStartOut)
{
    KivoHome const home;
    fs::path socket;
    {
        KivoStart killed(KIVO_BINARY, home.folder.path());
        ASSERT_TRUE(killed.wait_for_output(window_up)) << killed.output().toStdString();
        socket = kivo::test::later_start_socket(home.data());
        killed.kill();
    }
    // The socket later starts reached it by is left behind, and the note of where it is.
    ASSERT_TRUE(fs::exists(socket));
    ASSERT_TRUE(fs::exists(data::database::DataFolder(home.data()).later_starts_note()));

    KivoStart next(KIVO_BINARY, home.folder.path());

    EXPECT_TRUE(next.wait_for_output(window_up)) << next.output().toStdString();
    EXPECT_EQ(next.terminate(), 0) << next.output().toStdString();
}

// A file handed over while the running Kivo repairs its database waits for the repair; the user who
// quits the repair (or a log-out, which ends it alike) is told by the later start that the file was
// not opened, since nothing keeps it for the next start.
TEST(OneKivo, AFileHandedOverDuringARepairThatIsQuitIsToldNotOpened)
{
    auto const& lab = kivo::test::lab::lab_database();
    KivoHome const home(lab.closed());
    kivo::test::damaged::overwrite_at(kivo::test::damaged::file_in(home.data()), 0, 100);
    KivoStart first(KIVO_BINARY, home.folder.path());
    ASSERT_TRUE(first.wait_until([&] { return kivo::test::any_entry_starting_with(home.data(), "kivo_db.carrying-"); }))
        << first.output().toStdString();
    QTemporaryDir const files;
    auto const protocol = files.filePath(QStringLiteral("during the repair.kvp"));
    ASSERT_TRUE(kivo::test::write_protocol_file(protocol, "Handed over during the repair"));
    KivoStart later(KIVO_BINARY, home.folder.path(), {.arguments = {protocol}});
    ASSERT_TRUE(later.wait_for_output(
        QStringLiteral("Kivo is already running and is repairing its database. It opens '%1' once the repair is done.")
            .arg(protocol)))
        << later.output().toStdString();

    // Quit in the repair window and SIGTERM end the start alike.
    EXPECT_EQ(first.terminate(), 0) << first.output().toStdString();

    ASSERT_TRUE(later.wait_until([&] { return later.ended(); })) << later.output().toStdString();
    EXPECT_EQ(later.terminate(), 1) << later.output().toStdString();
    EXPECT_TRUE(later.output().contains(
        QStringLiteral("Kivo ended before it opened '%1'. Start Kivo, then open the file again.").arg(protocol)))
        << later.output().toStdString();
}

// On a screen, a start that cannot open its database tells why in a box the user closes; a log-out
// closes it as it ends the window.
TEST(OneKivo, TheStartFailureWindowEndsWhenTheSystemEndsTheRun)
{
    kivo::test::VirtualDisplay const display;
    KivoHome const home;
    fs::create_directories(home.data());
    // A file where the database's folder goes: no database can be opened there.
    std::ofstream(home.data() / "kivo_db.cblite2") << "in the way";
    KivoStart start(KIVO_BINARY, home.folder.path(), 30000, QStringLiteral("xcb"));
    ASSERT_TRUE(start.wait_for_output(QStringLiteral("Kivo cannot open its database in"))) << start.output().toStdString();

    start.terminate();

    EXPECT_TRUE(start.ended()) << start.output().toStdString();
}

} // namespace

/*
 * Checks what the user is told when the database cannot be opened, or was damaged and replaced by
 * a new one. The opening tests run open_database_or_tell on a temporary folder and watch its
 * callback, the standard error output and the log. The tests of a replaced database fill an
 * OpenedDatabase by hand, pass it to tell_database_set_aside and read the notification that
 * AppController then holds, so no damaged file is needed. The last test also goes through the
 * notice kept on disk, which links one start to the next.
 */
#include "frame/database_damage.h"

#include "controllers/app_controller.h"
#include "data/database/application_database.h"
#include "data/database/carry_notice.h"

#include "english_texts.h"
#include "log_capture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using controllers::AppController;
using controllers::AppNotification;

namespace {

// A database that cannot be opened ends the start with code 1, and the user started from the
// desktop reads why in a window; a terminal shows it too.
TEST(DatabaseDamage, ADatabaseThatCannotBeOpenedIsShownInAWindowBeforeTheExit)
{
    kivo::test::EnglishTexts const english;
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    // A file where the database's folder must go, as no folder can be made on read-only media.
    std::ofstream(directory / "kivo_db.cblite2") << "in the way";
    QStringList shown;
    kivo::test::LogCapture const log;
    // Capturing must begin before the call, as the message is printed during it.
    testing::internal::CaptureStderr();

    auto const opened = frame::open_database_or_tell(data::database::DataFolder(directory), [&](QString const& reason) { shown.append(reason); });

    // The capture is ended before the first ASSERT: a failing one returns at once and would leave
    // standard error captured for the tests that follow.
    auto const printed = testing::internal::GetCapturedStderr();
    // The error may be read only when there is no value, so this check has to stop the test.
    ASSERT_FALSE(opened.has_value());
    EXPECT_EQ(opened.error(), 1);
    // Exactly one message is expected; front() on an empty list would be undefined.
    ASSERT_EQ(shown.size(), 1);
    // The user's own words, the folder named once; SQLite's or the system's are the log's.
    EXPECT_EQ(shown.front().toStdString(), "Kivo cannot open its database in " + directory.string()
                                               + ": what is there belongs to another program or to a newer version of Kivo.");
    // The terminal gets the same words as the window, with a line break added.
    EXPECT_EQ(printed, shown.front().toStdString() + "\n");
    // The technical cause must be in the log, in whichever line, while the exact comparison above
    // keeps it out of the window's text.
    EXPECT_TRUE(std::ranges::any_of(log.texts(), [](std::string const& text) {
        return text.find("is not a folder") != std::string::npos;
    }));
}

TEST(DatabaseDamage, AnOpenedDatabaseShowsNoWindow)
{
    QTemporaryDir const dir;
    bool shown = false;
    auto const opened =
        frame::open_database_or_tell(data::database::DataFolder(dir.path().toStdString()), [&](QString const&) { shown = true; });
    ASSERT_TRUE(opened.has_value());
    // A successful result must also carry a usable database pointer, not just the absence of an
    // error.
    EXPECT_NE(opened->database, nullptr);
    EXPECT_FALSE(shown);
}

// One row of the table: the counts of a carry and the two texts they must give. Counts that a row
// does not name keep their default values, so each row shows only what shapes its text.
struct SetAsideCase {
    char const* what;
    data::database::CarriedOver carried;
    char const* message;
    char const* extended_message;
    // A failing case is printed by its label, not as raw bytes.
    friend void PrintTo(SetAsideCase const& c, std::ostream* os) { *os << c.what; }
};

class DatabaseSetAside : public testing::TestWithParam<SetAsideCase> {};

// The notification after a damaged database was set aside says how many documents the new one
// holds of it, how many are only in the kept one, and where that is.
TEST_P(DatabaseSetAside, TellsWhatWasCarriedAndWhereTheRestIs)
{
    kivo::test::EnglishTexts const english;
    AppController app;
    // Only the kept path and the counts are filled in; the database itself stays as the default
    // constructor leaves it, as the notification is made from the counts and the path.
    data::database::OpenedDatabase opened;
    // This path is only text for the message; the test creates nothing there.
    opened.damaged_kept_at = "/data/kivo_db.damaged-20270101T000000Z.cblite2";
    opened.carried = GetParam().carried;

    frame::tell_database_set_aside(opened, app, data::database::DataFolder("/data"));

    auto const notifications = app.notifications();
    // The counts must all be told in a single notification, and front() below needs it to exist.
    ASSERT_EQ(notifications.size(), 1);
    auto const& notification = notifications.front();
    EXPECT_EQ(notification.type, AppNotification::Type::Warning);
    EXPECT_EQ(notification.message.toStdString(), GetParam().message);
    EXPECT_EQ(notification.extended_message.toStdString(), GetParam().extended_message);
}

// The first text names the documents carried and drops that part at 0. The second puts its
// sentences in a fixed order: documents waiting for room, unreadable ones, possibly older ones,
// then where the damaged database is kept. With uncounted set, 130 left behind becomes "At least
// 130 documents", while 0 left behind becomes "Some documents", and that sentence already names
// the kept path, so the closing one is not added. A count of 1 changes noun, verb and pronoun: "1
// document could not be read: it is", against "3 documents could not be read: they are".
INSTANTIATE_TEST_SUITE_P(
    Counts, DatabaseSetAside,
    testing::Values(
        SetAsideCase{"all carried", {.documents = 12, .left_behind = 0},
                     "Kivo's database was damaged. Kivo started a new one with the 12 documents it could read.",
                     "The damaged database is kept unchanged in /data/kivo_db.damaged-20270101T000000Z.cblite2."},
        SetAsideCase{"some left behind", {.documents = 9, .left_behind = 3},
                     "Kivo's database was damaged. Kivo started a new one with the 9 documents it could read.",
                     "3 documents could not be read: they are only in the damaged database, and the log names them. "
                     "The damaged database is kept unchanged in /data/kivo_db.damaged-20270101T000000Z.cblite2."},
        SetAsideCase{"one of each", {.documents = 1, .left_behind = 1},
                     "Kivo's database was damaged. Kivo started a new one with the 1 document it could read.",
                     "1 document could not be read: it is only in the damaged database, and the log names it. "
                     "The damaged database is kept unchanged in /data/kivo_db.damaged-20270101T000000Z.cblite2."},
        SetAsideCase{"some uncounted", {.documents = 0, .left_behind = 0, .uncounted = true},
                     "Kivo's database was damaged. Kivo started a new one.",
                     "Some documents could not be read: they remain in the damaged database, kept unchanged in "
                     "/data/kivo_db.damaged-20270101T000000Z.cblite2."},
        SetAsideCase{"nothing readable", {.documents = 0, .left_behind = 0},
                     "Kivo's database was damaged. Kivo started a new one.",
                     "The damaged database is kept unchanged in /data/kivo_db.damaged-20270101T000000Z.cblite2."},
        SetAsideCase{"at least some left behind", {.documents = 2710, .left_behind = 130, .uncounted = true},
                     "Kivo's database was damaged. Kivo started a new one with the 2710 documents it could read.",
                     "At least 130 documents could not be read: they are only in the damaged database, and the log "
                     "names those it could find. The damaged database is kept unchanged in "
                     "/data/kivo_db.damaged-20270101T000000Z.cblite2."},
        // Carried as the damaged file holds them, though it cannot tell whether that is their last save.
        SetAsideCase{"some possibly older", {.documents = 45, .left_behind = 1, .possibly_older = 14},
                     "Kivo's database was damaged. Kivo started a new one with the 45 documents it could read.",
                     "1 document could not be read: it is only in the damaged database, and the log names it. 14 "
                     "documents may not be as they were last saved: the damaged database cannot tell, and the log names "
                     "them. The damaged database is kept unchanged in /data/kivo_db.damaged-20270101T000000Z.cblite2."},
        SetAsideCase{"one possibly older", {.documents = 5, .possibly_older = 1},
                     "Kivo's database was damaged. Kivo started a new one with the 5 documents it could read.",
                     "1 document may not be as it was last saved: the damaged database cannot tell, and the log names "
                     "it. The damaged database is kept unchanged in /data/kivo_db.damaged-20270101T000000Z.cblite2."},
        SetAsideCase{"disk full", {.documents = 200, .waiting_for_room = 4800},
                     "Kivo's database was damaged. Kivo started a new one with the 200 documents it could read.",
                     "The disk is full: 4800 documents of the damaged database are not in the new one yet. Free some "
                     "space on the disk, and Kivo carries them over when it next starts. The damaged database is kept "
                     "unchanged in /data/kivo_db.damaged-20270101T000000Z.cblite2."},
        // Only what was read waits for room; what could not be read is told as such, at least where
        // the count may be short.
        SetAsideCase{"disk full and some unreadable", {.documents = 163, .left_behind = 7, .uncounted = true, .waiting_for_room = 40},
                     "Kivo's database was damaged. Kivo started a new one with the 163 documents it could read.",
                     "The disk is full: 40 documents of the damaged database are not in the new one yet. Free some "
                     "space on the disk, and Kivo carries them over when it next starts. At least 7 documents could "
                     "not be read: they are only in the damaged database, and the log names those it could find. The "
                     "damaged database is kept unchanged in /data/kivo_db.damaged-20270101T000000Z.cblite2."},
        SetAsideCase{"disk full and some uncounted", {.documents = 9, .uncounted = true, .waiting_for_room = 154},
                     "Kivo's database was damaged. Kivo started a new one with the 9 documents it could read.",
                     "The disk is full: 154 documents of the damaged database are not in the new one yet. Free some "
                     "space on the disk, and Kivo carries them over when it next starts. Some documents could not be "
                     "read: they remain in the damaged database, kept unchanged in "
                     "/data/kivo_db.damaged-20270101T000000Z.cblite2."}),
    [](auto const& info) {
        // GoogleTest allows only letters, digits and underscores in the name of a case and
        // requires each to be unique. Spaces are replaced here, so "all carried" becomes
        // "all_carried"; a label with a hyphen or a comma would need more than this.
        std::string name = info.param.what;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST(DatabaseDamage, ASoundStartTellsNothing)
{
    AppController app;
    // An OpenedDatabase with nothing filled in has no kept path and no counts, which is how a
    // start without damage looks to this function.
    frame::tell_database_set_aside(data::database::OpenedDatabase{}, app, data::database::DataFolder("/data"));
    EXPECT_TRUE(app.notifications().empty());
}

// What a start told of a carry is told again at the next start until the user closes it: a run a
// SIGTERM ends may have ended before the user saw it.
TEST(DatabaseDamage, TheNoticeOfACarryIsToldAgainUntilTheUserClosesIt)
{
    QTemporaryDir const dir;
    fs::path const directory(dir.path().toStdString());
    auto const kept = directory / "kivo_db.damaged-20270101T000000Z.cblite2";
    // An empty folder stands for the kept database, at the path that the notice names.
    fs::create_directories(kept);
    data::database::keep_carry_notice(data::database::DataFolder(directory), {kept, {.documents = 3, .left_behind = 2, .possibly_older = 1}});
    // Reads the notice from the folder anew at each call, as a new start would, with nothing
    // carried over in memory. The repeated calls below also show that reading a notice does not
    // use it up.
    auto const next_start = [&directory] { return data::database::unseen_carry_notice(data::database::DataFolder(directory)); };
    ASSERT_TRUE(next_start().has_value());
    // Each count has a different value, 3, 2 and 1, so counts swapped on their way to or from the
    // disk would be noticed.
    EXPECT_EQ(next_start()->carried.documents, 3U);
    EXPECT_EQ(next_start()->carried.left_behind, 2U);
    EXPECT_EQ(next_start()->carried.possibly_older, 1U);
    AppController app;
    data::database::OpenedDatabase opened;
    opened.damaged_kept_at = kept;
    opened.carried = next_start()->carried;
    frame::tell_database_set_aside(opened, app, data::database::DataFolder(directory));
    // Showing the notification is not enough to drop the notice: a run that ends now must tell it
    // again.
    EXPECT_TRUE(next_start().has_value());

    // Index 0 is the only notification of this new controller. Closing it must also remove the
    // notice on disk, which is why tell_database_set_aside is given the data folder.
    app.close_notification(0);

    EXPECT_FALSE(next_start().has_value());
}

} // namespace

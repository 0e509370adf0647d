#include "frame/database_import_notices.h"

#include "controllers/app_controller.h"

#include "english_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using controllers::AppController;
using controllers::AppNotification;
using data::database::DatabaseImport;
using Failure = data::database::DatabaseImport::Failure;

// An import that did not take the database whole is told in the window: which database, set apart
// as the pages show names, whether some of it came in, and why; what the import tells on hears the
// same reason. One that took it whole tells nothing.
TEST(DatabaseImportNotices, AnImportThatDidNotTakeTheDatabaseWholeIsToldWithWhy)
{
    kivo::test::EnglishTexts const english;
    struct Case {
        DatabaseImport outcome;
        char const* message;
        char const* reason;
    };
    for (auto const& [outcome, message, reason] :
         {Case{{.failure = Failure::Missing}, "The documents of the database '\u2068/data/a.cblite2\u2069' were not imported.",
               "There is no database there."},
          Case{{.failure = Failure::OwnDatabase}, "The documents of the database '\u2068/data/a.cblite2\u2069' were not imported.",
               "It is Kivo's own database."},
          Case{{.failure = Failure::Damaged, .begun = true},
               "Not every document of the database '\u2068/data/a.cblite2\u2069' was imported.",
               "The database is damaged; the log names what could not be read."},
          Case{{.failure = Failure::DiskFull, .begun = true},
               "Not every document of the database '\u2068/data/a.cblite2\u2069' was imported.",
               "The disk is full. Free some space on it, then import the database again."}}) {
        AppController app;
        std::optional<QString> heard;
        frame::show_import_failures(app, QStringLiteral("/data/a.cblite2"),
                                    [&heard](DatabaseImport const&, QString const& shown) { heard = shown; })(outcome);

        ASSERT_EQ(app.notifications().size(), 1) << reason;
        auto const& shown = app.notifications().front();
        EXPECT_EQ(shown.type, AppNotification::Type::Error);
        EXPECT_EQ(shown.message.toStdString(), message);
        EXPECT_EQ(shown.extended_message.toStdString(), reason);
        EXPECT_EQ(heard, shown.extended_message);
    }
    AppController app;
    std::optional<QString> heard;
    frame::show_import_failures(app, QStringLiteral("/data/a.cblite2"),
                                [&heard](DatabaseImport const&, QString const& shown) { heard = shown; })({.begun = true});
    EXPECT_TRUE(app.notifications().empty());
    EXPECT_EQ(heard, QString());
}

} // namespace

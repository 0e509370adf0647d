/*
 * Starts the application's file loading with made-up command lines and checks which import
 * receives the file and what the user is told. One Imports object takes the place of both the
 * protocol and the result importer and records the URLs per kind, while Notices collects the
 * notifications. A failed import hands its reason to a callback, and that reason has to turn up in
 * the notice.
 */
#include "frame/startup_file.h"

#include "english_texts.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using controllers::AppNotification;
using frame::StartupFile;
using frame::load_from_argument;

namespace {

// Answers through the callback before the import call returns, so the tests can look at the
// notices right after loading without an event loop. No value means success; a text is the reason
// for the failure.
struct Imports {
    void import_protocol(QUrl const& url, std::function<void(std::optional<QString> const&)> const& told)
    {
        protocols.append(url);
        told(succeed ? std::nullopt : std::optional(QStringLiteral("the reason")));
    }
    void import_assay(QUrl const& url, std::function<void(std::optional<QString> const&)> const& told)
    {
        results.append(url);
        told(succeed ? std::nullopt : std::optional(QStringLiteral("the reason")));
    }
    QList<QUrl> protocols;
    QList<QUrl> results;
    bool succeed = true;
};

struct Notices {
    void add_notification(AppNotification notification) { shown.append(std::move(notification)); }
    QList<AppNotification> shown;
};

struct RouteCase {
    QString filename;
    int protocols;
    int results;
    // GoogleTest finds this by argument-dependent lookup and names a failing case by its file name
    // instead of dumping its bytes.
    friend void PrintTo(RouteCase const& c, std::ostream* os) { *os << c.filename.toStdString(); }
};

class StartupFileRoute : public testing::TestWithParam<RouteCase> {};

TEST_P(StartupFileRoute, GoesToTheImportItsEndingNames)
{
    kivo::test::LogCapture log;
    utility::CLIParser const command_line({QStringLiteral("kivo"), GetParam().filename});
    Imports imports;
    Notices notices;
    load_from_argument(command_line, imports, imports, notices);
    EXPECT_EQ(imports.protocols.size(), GetParam().protocols);
    EXPECT_EQ(imports.results.size(), GetParam().results);
    // Joins both lists, so the URL is checked whichever import got it; where neither did, the loop
    // has nothing to check.
    for (auto const& url : imports.protocols + imports.results)
        EXPECT_EQ(url, QUrl::fromLocalFile(GetParam().filename));
    EXPECT_TRUE(log.contains("Application called with filename: " + GetParam().filename.toStdString()));
    // A name that is opened by neither import is no Kivo file, and the user is told so.
    EXPECT_EQ(notices.shown.size(), GetParam().protocols + GetParam().results == 0 ? 1 : 0);
}

// The ending is matched with its dot and in lower case: "a.KVP" and "akvp" reach neither import
// and give one notice each.
INSTANTIATE_TEST_SUITE_P(Table, StartupFileRoute,
                         testing::Values(RouteCase{QStringLiteral("/data/a.kvp"), 1, 0},
                                         RouteCase{QStringLiteral("a.osr1p"), 1, 0},
                                         RouteCase{QStringLiteral("/data/a.kvr"), 0, 1},
                                         RouteCase{QStringLiteral("a.osr1a"), 0, 1},
                                         RouteCase{QStringLiteral("a.KVP"), 0, 0},
                                         RouteCase{QStringLiteral("akvp"), 0, 0}));

// The program name alone is no file, so even the log stays empty.
TEST(StartupFile, NoArgumentLogsAndImportsNothing)
{
    kivo::test::LogCapture log;
    Imports imports;
    Notices notices;
    load_from_argument(utility::CLIParser({QStringLiteral("kivo")}), imports, imports, notices);
    EXPECT_TRUE(imports.protocols.isEmpty());
    EXPECT_TRUE(imports.results.isEmpty());
    EXPECT_TRUE(log.texts().empty());
    EXPECT_TRUE(notices.shown.isEmpty());
}

// Started from a file that cannot be opened, the window says which file and why, naming it as
// the lists show names: set apart, without direction controls that would reorder it.
TEST(StartupFile, AFileThatIsNotOpenedIsShownWithItsReason)
{
    kivo::test::EnglishTexts english;
    struct Named {
        char const* name;
        char const* shown;
    };
    // A "#" would start the fragment in a URL, so "Run #2.kvp" shows that the name is not cut
    // there. The third name holds U+202E, which turns the direction of the text after it and has
    // to be gone from the shown name.
    for (auto const& [name, shown] : {Named{"/data/Run #2.kvp", "/data/Run #2.kvp"}, Named{"/data/Run #2.kvr", "/data/Run #2.kvr"},
                                      Named{"/data/report\u202Eexe.kvp", "/data/reportexe.kvp"}}) {
        Imports imports;
        imports.succeed = false;
        Notices notices;
        load_from_argument(utility::CLIParser({QStringLiteral("kivo"), QString::fromUtf8(name)}), imports, imports, notices);
        ASSERT_EQ(notices.shown.size(), 1) << name;
        EXPECT_EQ(notices.shown.at(0).type, AppNotification::Type::Error);
        // U+2068 and U+2069 isolate the name, so its own direction cannot affect the sentence
        // around it.
        EXPECT_EQ(notices.shown.at(0).message.toStdString(),
                  QStringLiteral("'\u2068%1\u2069' could not be opened.").arg(QString::fromUtf8(shown)).toStdString());
        EXPECT_EQ(notices.shown.at(0).extended_message, QStringLiteral("the reason"));
    }
    Imports imports;
    Notices notices;
    load_from_argument(utility::CLIParser({QStringLiteral("kivo"), QStringLiteral("/data/notes.txt")}), imports, imports,
                       notices);
    ASSERT_EQ(notices.shown.size(), 1);
    // No import was tried here, so the reason names the endings that can be opened instead.
    EXPECT_EQ(notices.shown.at(0).extended_message,
              QStringLiteral("Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a)."));
}

} // namespace

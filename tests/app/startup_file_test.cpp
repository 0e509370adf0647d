/*
 * Checks where load_from_argument sends the file named on the command line: the endings .kvp and
 * .osr1p go to the protocol import, .kvr and .osr1a to the result import, and other names to
 * neither. Each test passes one recording object for both imports and captures the log around the
 * call, so it can tell what was imported and whether the file name was logged.
 */
#include "startup_file.h"

#include "log_capture.h"

#include <gtest/gtest.h>

namespace {

// Passed as both import targets, it keeps them apart in two lists, so a file sent to the wrong
// import fails both size checks.
struct Imports {
    void import_protocol(QUrl const& url) { protocols.append(url); }
    void import_assay(QUrl const& url) { results.append(url); }
    QList<QUrl> protocols;
    QList<QUrl> results;
};

struct RouteCase {
    QString filename;
    int protocols;
    int results;
    friend void PrintTo(RouteCase const& c, std::ostream* os) { *os << c.filename.toStdString(); }
};

class StartupFileRoute : public testing::TestWithParam<RouteCase> {};

TEST_P(StartupFileRoute, GoesToTheImportItsEndingNames)
{
    kivo::test::LogCapture log;
    utility::CLIParser const command_line({QStringLiteral("kivo"), GetParam().filename});
    Imports imports;
    load_from_argument(command_line, imports, imports);
    EXPECT_EQ(imports.protocols.size(), GetParam().protocols);
    EXPECT_EQ(imports.results.size(), GetParam().results);
    for (auto const& url : imports.protocols + imports.results)
        EXPECT_EQ(url, QUrl::fromLocalFile(GetParam().filename));
    EXPECT_TRUE(log.contains("Application called with filename: " + GetParam().filename.toStdString()));
}

// The match needs the dot and the lower case: a.KVP and akvp import nothing, yet their names are
// still logged.
INSTANTIATE_TEST_SUITE_P(Table, StartupFileRoute,
                         testing::Values(RouteCase{QStringLiteral("/data/a.kvp"), 1, 0},
                                         RouteCase{QStringLiteral("a.osr1p"), 1, 0},
                                         RouteCase{QStringLiteral("/data/a.kvr"), 0, 1},
                                         RouteCase{QStringLiteral("a.osr1a"), 0, 1},
                                         RouteCase{QStringLiteral("a.KVP"), 0, 0},
                                         RouteCase{QStringLiteral("akvp"), 0, 0}));

TEST(StartupFile, NoArgumentLogsAndImportsNothing)
{
    kivo::test::LogCapture log;
    Imports imports;
    load_from_argument(utility::CLIParser({QStringLiteral("kivo")}), imports, imports);
    EXPECT_TRUE(imports.protocols.isEmpty());
    EXPECT_TRUE(imports.results.isEmpty());
    EXPECT_TRUE(log.texts().empty());
}

} // namespace

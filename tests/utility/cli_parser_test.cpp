/*
 * Checks how a command line becomes a file name, a database to import and an optional exit code.
 * Each table row goes to one parameterised test, which builds a parser from the row's arguments
 * and compares the three results. Exit codes come back as values, so bad options can be tested
 * inside one running process.
 */
#include "utility/cli_parser.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct CommandLineCase {
    QStringList arguments;
    std::optional<int> exit_code;
    QString filename;
    QString import_database;
    friend void PrintTo(CommandLineCase const& c, std::ostream* os) { *os << (c.arguments.isEmpty() ? QStringLiteral("<none>") : c.arguments.join(' ')).toStdString(); }
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, IsParsedWithoutEndingTheProcess)
{
    auto const& expected = GetParam();
    // The first element stands for the program name; the parser skips it, so with no further
    // arguments the file name stays empty instead of becoming "kivo".
    utility::CLIParser const parser(QStringList{QStringLiteral("kivo")} + expected.arguments);
    EXPECT_EQ(parser.exit_code(), expected.exit_code) << expected.arguments.join(' ').toStdString();
    EXPECT_EQ(parser.filename_arg(), expected.filename);
    EXPECT_EQ(parser.import_database_arg(), expected.import_database);
}

// Of two file names the first wins, and an option's value may follow as its own argument or after
// an equals sign. A missing value or an unknown option gives 1, help and version give 0.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    testing::Values(CommandLineCase{{}, std::nullopt, {}, {}},
                    CommandLineCase{{QStringLiteral("a.kvp"), QStringLiteral("b.kvr")}, std::nullopt,
                                    QStringLiteral("a.kvp"), {}},
                    CommandLineCase{{QStringLiteral("--import-database"), QStringLiteral("/x/old.cblite2")},
                                    std::nullopt, {}, QStringLiteral("/x/old.cblite2")},
                    CommandLineCase{{QStringLiteral("--import-database=/y.cblite2"), QStringLiteral("r.kvr")},
                                    std::nullopt, QStringLiteral("r.kvr"), QStringLiteral("/y.cblite2")},
                    CommandLineCase{{QStringLiteral("--import-database")}, 1, {}, {}},
                    CommandLineCase{{QStringLiteral("--no-such-option")}, 1, {}, {}},
                    CommandLineCase{{QStringLiteral("--help")}, 0, {}, {}},
                    CommandLineCase{{QStringLiteral("--version")}, 0, {}, {}}));

TEST(CommandLine, DefinitionsAloneLookAtNothing)
{
    utility::CLIParser const parser;
    EXPECT_EQ(parser.exit_code(), std::nullopt);
    EXPECT_TRUE(parser.filename_arg().isEmpty());
}

} // namespace

/*
 * Declares the options, parses the arguments and turns help, version and errors into printed text
 * plus an exit code. Both constructors that take a command line run the defining constructor
 * first, since parsing must already know the options; the accessors then read what the parser
 * stored.
 */
#include "utility/cli_parser.h"

#include <QCoreApplication>

#include <cstdio>

namespace utility {

namespace {

QString const import_database_option = QStringLiteral("import-database");

void print(std::FILE* stream, QString const& text)
{
    // The temporary byte array lives until fputs returns, so the pointer into it stays valid for
    // the call.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CLIParser::CLIParser()
{
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addPositionalArgument(QStringLiteral("filename"), QStringLiteral("Filename to load."));
    parser_.addOption(QCommandLineOption(
        import_database_option,
        QStringLiteral("Import all known collections from a Couchbase Lite database (.cblite2 path)."),
        QStringLiteral("path")));
}

CLIParser::CLIParser(QCoreApplication& /*application*/)
    : CLIParser(QCoreApplication::arguments())
{
}

CLIParser::CLIParser(QStringList const& arguments)
    : CLIParser()
{
    process(arguments);
}

QString CLIParser::filename_arg() const
{
    auto const positional = parser_.positionalArguments();
    // Further positional arguments are ignored.
    return positional.isEmpty() ? QString() : positional.first();
}

QString CLIParser::import_database_arg() const
{
    return parser_.value(import_database_option);
}

std::optional<int> CLIParser::exit_code() const
{
    return exit_code_;
}

// The texts and codes of QCommandLineParser::process, without its exit().
void CLIParser::process(QStringList const& arguments)
{
    // Errors are tested first: "--help" together with an unknown option prints the error and gives
    // 1, not the help text and 0.
    if (!parser_.parse(arguments)) {
        print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), parser_.errorText()));
        exit_code_ = 1;
    } else if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser_.helpText());
        exit_code_ = 0;
    } else if (parser_.isSet(QStringLiteral("version"))) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        exit_code_ = 0;
    }
}

} // namespace utility

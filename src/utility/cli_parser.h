#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace utility {

// The command line: an optional file to open ("filename") and "--import-database <path>", besides
// the standard help and version options. Help, version and command-line errors are printed here,
// but never end the process: start-up asks `exit_code()` and returns through its normal shut-down,
// so no worker thread is cut off.
class CLIParser {
public:
    // The definitions only; no command line is looked at.
    CLIParser();
    // The definitions, then the application's own command line.
    explicit CLIParser(QCoreApplication& application);
    // The definitions, then `arguments` (the program name first).
    explicit CLIParser(QStringList const& arguments);

    // The first positional argument, or an empty text.
    [[nodiscard]] QString filename_arg() const;
    // The value of "import-database", or an empty text when the option is absent.
    [[nodiscard]] QString import_database_arg() const;
    // The code the process is to end with instead of running: 0 after help or version, 1 after an
    // unknown option or a missing value. Empty when the application is to run.
    [[nodiscard]] std::optional<int> exit_code() const;

private:
    void process(QStringList const& arguments);

    QCommandLineParser parser_;
    std::optional<int> exit_code_;
};

} // namespace utility

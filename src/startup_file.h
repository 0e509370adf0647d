#pragma once

#include "utility/cli_parser.h"

#include <QUrl>

// The file named on the command line, routed by its name's ending (letter case significant):
// ".kvp" and ".osr1p" are protocols, ".kvr" and ".osr1a" results; anything else is not opened.
struct StartupFile {
    enum class Kind { None, Protocol, Result };
    Kind kind = Kind::None;
    QUrl url;
};

// The command line's file; logs "Application called with filename: {}" when there is one.
StartupFile startup_file(utility::CLIParser const& command_line);

// Imports the command line's file through the protocol or the result import; the imports report
// their own failures.
template <class Protocols, class Results>
void load_from_argument(utility::CLIParser const& command_line, Protocols& protocols, Results& results)
{
    auto const file = startup_file(command_line);
    if (file.kind == StartupFile::Kind::Protocol)
        protocols.import_protocol(file.url);
    else if (file.kind == StartupFile::Kind::Result)
        results.import_assay(file.url);
}

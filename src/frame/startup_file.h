#pragma once

#include "controllers/app_notification.h"
#include "utility/cli_parser.h"

#include <QUrl>

#include <functional>
#include <optional>

namespace frame {

// The file named on the command line, routed by its name's ending (letter case significant):
// ".kvp" and ".osr1p" are protocols, ".kvr" and ".osr1a" results; anything else is not opened.
struct StartupFile {
    enum class Kind { None, Protocol, Result };
    Kind kind = Kind::None;
    // The named file, also when it is not opened; empty without a name.
    QUrl url;
};

// The command line's file; logs "Application called with filename: {}" when there is one.
StartupFile startup_file(utility::CLIParser const& command_line);
// The file a later start named on its command line (later_starts.h), which it made absolute.
StartupFile handed_over_file(QString const& filename);

// The error notification of a named file that was not opened: `reason` is the user's reason, or
// empty for a name that names no Kivo file.
controllers::AppNotification startup_file_failure(QUrl const& url, QString const& reason);

// What became of a file `load_file` was handed: nothing once it is open, else the reason the
// window shows.
using FileTold = std::function<void(std::optional<QString> const& failure)>;

// Imports `file` through the protocol or the result import. A file that is not opened, or a name
// that names no Kivo file, is told to the user as an error notification with its reason: started
// from a file, nothing else would show why the window shows none. The file is read in the
// background and told once it has failed; `notices` outlives that. `told`, when given, hears what
// became of it.
template <class Protocols, class Results, class Notices>
void load_file(StartupFile const& file, Protocols& protocols, Results& results, Notices& notices, FileTold told = {})
{
    if (file.url.isEmpty())
        return;
    auto const end = [&notices, url = file.url, told = std::move(told)](std::optional<QString> const& failure) {
        std::optional<QString> shown;
        if (failure) {
            auto notification = startup_file_failure(url, *failure);
            shown = notification.extended_message;
            notices.add_notification(std::move(notification));
        }
        if (told)
            told(shown);
    };
    switch (file.kind) {
    case StartupFile::Kind::Protocol:
        protocols.import_protocol(file.url, end);
        return;
    case StartupFile::Kind::Result:
        results.import_assay(file.url, end);
        return;
    case StartupFile::Kind::None:
        end(QString());
        return;
    }
}

// Imports the command line's file (load_file).
template <class Protocols, class Results, class Notices>
void load_from_argument(utility::CLIParser const& command_line, Protocols& protocols, Results& results,
                        Notices& notices)
{
    load_file(startup_file(command_line), protocols, results, notices);
}

} // namespace frame

#include "frame/startup_file.h"

#include "controllers/local_file.h"
#include "log/log_categories.h"

#include "foundation/logging/logger.h"
#include "highlight/qml/user_text.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace frame {

namespace {

bool ends_with_any(QString const& name, std::initializer_list<QString> endings)
{
    return std::ranges::any_of(endings, [&name](QString const& ending) { return name.endsWith(ending); });
}

StartupFile::Kind kind_of(QString const& filename)
{
    if (ends_with_any(filename, {QStringLiteral(".kvp"), QStringLiteral(".osr1p")}))
        return StartupFile::Kind::Protocol;
    if (ends_with_any(filename, {QStringLiteral(".kvr"), QStringLiteral(".osr1a")}))
        return StartupFile::Kind::Result;
    return StartupFile::Kind::None;
}

// The file `filename` names, logged as `told`.
StartupFile file_named(QString const& filename, std::string_view told)
{
    if (filename.isEmpty())
        return {};
    osr::foundation::logging::detail::logger(log_c_app())->info("{}: {}", told, filename.toStdString());
    return {kind_of(filename), QUrl::fromLocalFile(filename)};
}

} // namespace

StartupFile startup_file(utility::CLIParser const& command_line)
{
    return file_named(command_line.filename_arg(), "Application called with filename");
}

StartupFile handed_over_file(QString const& filename)
{
    return file_named(filename, "A later start named the file");
}

controllers::AppNotification startup_file_failure(QUrl const& url, QString const& reason)
{
    return {
        // The file's name set apart as every page shows a name: one named with a direction
        // override ("report\u202Etxt.exe") reads as it is named, and reorders nothing around it.
        //% "'%1' could not be opened."
        .message = qtTrId("notification-startup-file-failed")
                       .arg(osr::highlight::qml::shown_user_text(controllers::detail::shown_path(url))),
        .extended_message = reason.isEmpty()
                                //% "Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a)."
                                ? qtTrId("notification-startup-file-not-kivo")
                                : reason,
        .id = {},
        .type = controllers::AppNotification::Type::Error,
    };
}

} // namespace frame

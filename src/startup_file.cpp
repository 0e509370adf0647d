/*
 * Sorts the command line's file argument into protocol, result or nothing by its name alone;
 * whether the file exists is not checked here, so a missing one is still routed.
 */
#include "startup_file.h"

#include "log_categories.h"

#include "foundation/logging/logger.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool ends_with_any(QString const& name, std::initializer_list<QString> endings)
{
    return std::ranges::any_of(endings, [&name](QString const& ending) { return name.endsWith(ending); });
}

} // namespace

StartupFile startup_file(utility::CLIParser const& command_line)
{
    auto const filename = command_line.filename_arg();
    if (filename.isEmpty())
        return {};
    osr::foundation::logging::detail::logger(log_c_app())->info("Application called with filename: {}", filename.toStdString());
    if (ends_with_any(filename, {QStringLiteral(".kvp"), QStringLiteral(".osr1p")}))
        return {StartupFile::Kind::Protocol, QUrl::fromLocalFile(filename)};
    // "run.kvr" fails the protocol test and matches here; "run.KVR" matches neither, as endsWith
    // is case-sensitive by default.
    if (ends_with_any(filename, {QStringLiteral(".kvr"), QStringLiteral(".osr1a")}))
        return {StartupFile::Kind::Result, QUrl::fromLocalFile(filename)};
    return {};
}

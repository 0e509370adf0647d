/*
 * Sets the dumps of an earlier run aside, starts the crash reporter and carries its messages into
 * the application's log. Taking the crash data first moves the files out of the sentry folder
 * under the log directory and prunes the backup, then configures and starts the reporter; closing
 * acts only on a start that took place. The level mapping and the path and name builders serve the
 * log callback and that configuration.
 */
#include "frame/crash_data.h"

#include "log/identity.h"
#include "log/log_categories.h"

#include "foundation/crash/crash_reporter.h"
#include "foundation/logging/logger.h"
#include "foundation/util/data_location.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <utility>
#include <vector>

namespace frame {

namespace {

constexpr qsizetype dumps_kept = 5;

// Name filters of QDir ignore letter case unless told otherwise; crash files are named exactly so.
constexpr auto crash_file_filters = QDir::Files | QDir::CaseSensitive;

// Moves every crash file below `crash_folder` into `backup_folder`, replacing a file of the same name.
void move_crash_files(QString const& crash_folder, QDir const& backup_folder)
{
    QDirIterator files(crash_folder, {QStringLiteral("*.dmp"), QStringLiteral("last_crash")},
                       crash_file_filters, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        auto const source = files.next();
        // Only the file name is kept, so files from different subfolders land side by side and a
        // later one replaces an earlier one of the same name; the old target goes first because
        // QFile::rename does not overwrite.
        auto const target = backup_folder.filePath(QFileInfo(source).fileName());
        if (QFile::exists(target))
            QFile::remove(target);
        if (!QFile::rename(source, target))
            app_log()->error("Could not move {} to {}", source.toStdString(), target.toStdString());
    }
}

void prune_dumps(QDir const& backup_folder)
{
    // QDir::Time lists the newest first, so reversed the oldest lead: with 8 dumps the first 3 are
    // removed and 5 stay.
    auto const dumps = backup_folder.entryInfoList({QStringLiteral("*.dmp")}, crash_file_filters, QDir::Time | QDir::Reversed);
    if (dumps.size() <= dumps_kept)
        return;
    app_log()->info("Found {} dmp files in backup, removing oldest ones.", dumps.size());
    for (auto const& dump : dumps.first(dumps.size() - dumps_kept)) {
        if (!QFile::remove(dump.absoluteFilePath()))
            app_log()->error("Could not remove old dmp file: {}", dump.absoluteFilePath().toStdString());
    }
}

} // namespace

CrashData::CrashData(QString log_directory) : log_directory_(std::move(log_directory)) {}

void CrashData::take()
{
    backup_crash_data(log_directory_);
    reporter_started_ = init_sentry();
}

void CrashData::close()
{
    // The flag is cleared as it is read, so a second call, or one without a start, does nothing.
    if (std::exchange(reporter_started_, false))
        osr::foundation::crash::close();
}

bool init_sentry()
{
    namespace crash = osr::foundation::crash;
    auto* options = crash::options_new();
    crash::options_set_require_user_consent(options, 1);
    crash::options_set_logger(options, &sentry_log_callback, nullptr);
    crash::options_set_database_path(options, sentry_database_path().c_str());
    crash::options_set_release(options, sentry_release().c_str());
    crash::options_set_debug(options, 1);
    crash::init(options);
    return true;
}

void backup_crash_data(QString const& log_directory)
{
    QDir const log_folder(log_directory);
    auto const crash_folder = log_folder.filePath(QStringLiteral("sentry"));
    // Without the folder there is nothing to move, so no backup folder is made and nothing is
    // pruned.
    if (!QFileInfo(crash_folder).isDir())
        return;
    auto const backup_path = log_folder.filePath(QStringLiteral("crash_backup"));
    if (!QDir().mkpath(backup_path)) {
        app_log()->error("Could not create crash backup directory: {}", backup_path.toStdString());
        return;
    }
    app_log()->info("Backing up crash data to: {}", backup_path.toStdString());
    QDir const backup_folder(backup_path);
    move_crash_files(crash_folder, backup_folder);
    // Pruned after the move, so the dumps just moved count towards the limit.
    prune_dumps(backup_folder);
}

void sentry_log_callback(int level, char const* format, std::va_list arguments, void* /*user_data*/)
{
    // Formatting uses up an argument list, so the measuring pass works on a copy and leaves the
    // original for the second pass.
    std::va_list measuring;
    va_copy(measuring, arguments);
    auto const length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0)
        return;
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    // The text goes in as an argument, so braces in it are not read as format fields. The length
    // leaves out the terminating null.
    osr::foundation::logging::detail::logger(log_c_sentry())
        ->log(sentry_log_level(level), "{}", std::string_view(buffer.data(), static_cast<std::size_t>(length)));
}

spdlog::level::level_enum sentry_log_level(int level)
{
    switch (level) {
    case -2:
        return spdlog::level::trace;
    case -1:
        return spdlog::level::debug;
    case 0:
        return spdlog::level::info;
    case 1:
        return spdlog::level::warn;
    default:
        return spdlog::level::err;
    }
}

std::string sentry_release()
{
    return std::string(identity::application) + "@" + std::string(identity::version);
}

std::string sentry_database_path()
{
    return (osr::foundation::util::data_location("") / identity::organisation / identity::application / "sentry").string();
}

} // namespace frame

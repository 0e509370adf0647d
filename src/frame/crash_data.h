#pragma once

#include <spdlog/common.h>

#include <QString>

#include <cstdarg>
#include <string>

namespace frame {

// Crash data: the crash reporter's configuration and the housekeeping of the dumps it left.

// Configures and starts the crash reporter: consent required, database "sentry" in the data folder
// "Ostrel/Kivo", release "Kivo@<version>", debug output into the "sentry" log. Returns the start
// marker that tells `main` to close the reporter at exit; it is always set.
bool init_sentry();

// Moves the "*.dmp" and "last_crash" files found under "<log_directory>/sentry" into
// "<log_directory>/crash_backup" and keeps the newest 5 dumps there. Problems are logged and skipped.
void backup_crash_data(QString const& log_directory);

// The crash reporter's log callback: formats the printf-style message and logs it through "sentry".
void sentry_log_callback(int level, char const* format, std::va_list arguments, void* user_data);

// The log level of a crash reporter level (-2 trace .. 3 fatal); fatal and unknown levels are errors.
spdlog::level::level_enum sentry_log_level(int level);

// "Kivo@" and the version.
std::string sentry_release();
// "<data location>/Ostrel/Kivo/sentry".
std::string sentry_database_path();

} // namespace frame

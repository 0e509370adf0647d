#pragma once

#include <spdlog/common.h>

#include <QString>

#include <cstdarg>
#include <string>

namespace frame {

// Crash data: the crash reporter's configuration and the housekeeping of the dumps it left.

// The crash data of the run, beside the database in the data folder: the run takes it once it
// holds that folder, since a start that leaves it to the Kivo that holds it must neither move the
// dumps nor run the reporter over them. `main` closes the reporter after its last line.
class CrashData {
public:
    // The crash data of the log file's folder `log_directory`; nothing is touched yet.
    explicit CrashData(QString log_directory);
    CrashData(CrashData const&) = delete;
    CrashData& operator=(CrashData const&) = delete;

    // Moves the dumps an earlier run left aside (backup_crash_data) and starts the reporter.
    void take();
    // Closes the reporter, when it was started.
    void close();

private:
    QString log_directory_;
    bool reporter_started_ = false;
};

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

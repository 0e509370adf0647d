/*
 * Starts the process: brings up logging, records the system and the versions, and gives control to
 * run_ui, whose result becomes the exit code. There are two ways out, and both go through `end`,
 * which logs the code and closes the crash data: a normal return from main, and the `leave`
 * callback, which ends the process on the spot.
 */
#include "frame/crash_data.h"
#include "log/identity.h"
#include "log/log_categories.h"
#include "frame/run_ui.h"

#include "foundation/logging/logger.h"
#include "foundation/logging/manager.h"
#include "foundation/util/data_location.h"
#include "foundation/util/heap_policy.h"
#include "foundation/version.h"

#include <QFileInfo>
#include <QSysInfo>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>

// Refers to the statically linked QML plugin, which the linker could otherwise drop as unused.
Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)

int main(int argc, char** argv)
{
    osr::foundation::util::keep_freed_heap_memory();
    // Declared before the other locals that log, so it is destroyed after them.
    osr::foundation::logging::Manager logging_manager(osr::foundation::util::data_location(identity::application_id),
                                                      identity::application_id);
    logging_manager.create_logger(&log_c_app, false);
    logging_manager.create_logger(&log_c_sentry, false);

    auto const logger = osr::foundation::logging::detail::logger(log_c_app());
    logger->info("System: {}", QSysInfo::prettyProductName().toStdString());
    logger->info("Arch: {}", QSysInfo::currentCpuArchitecture().toStdString());
    logger->info("App version: {}", identity::version);
    logger->info("Foundation version: {}", osr::foundation::version());

    // Taken by the run once it holds the data folder (run_ui); closed after the run's last line.
    frame::CrashData crash_data(QFileInfo(QString::fromStdString(logging_manager.log_filename())).absolutePath());
    auto const end = [&](int code) {
        logger->info("Application terminating with return code {}", code);
        crash_data.close();
        return code;
    };
    // Once the run stored what it holds and closed the database, the rest is the system's.
    auto const leave = [&](int code) {
        end(code);
        // _Exit runs no destructors or exit handlers and need not flush open streams, so the log
        // and the C streams are written out by hand first.
        logging_manager.flush();
        std::fflush(nullptr);
        std::_Exit(code);
    };
    return end(frame::run_ui(logging_manager, argc, argv, {.crash_data = &crash_data, .leave = leave}));
}

#include "frame/run_ui.h"

#include "data/database/application_database.h"
#include "data/database/data_folder.h"
#include "frame/activation_token.h"
#include "frame/crash_data.h"
#include "frame/database_damage.h"
#include "frame/database_opening.h"
#include "frame/hand_over.h"
#include "frame/later_starts.h"
#include "frame/reader_registration.h"
#include "frame/run_window.h"
#include "frame/start_frame.h"
#include "log/identity.h"
#include "log/log_categories.h"
#include "utility/cli_parser.h"

#include "foundation/logging/logger.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <optional>
#include <utility>

#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Ostrel_HighlightPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_Highlight_FrostedGlassPlugin)

namespace frame {

namespace {

void set_identity()
{
    QApplication::setApplicationName(QString::fromUtf8(identity::application));
    QApplication::setOrganizationName(QString::fromUtf8(identity::organisation));
    QApplication::setApplicationVersion(QString::fromUtf8(identity::version));
}

// The open counts the documents, which reads the whole index of them (on a lab's archive read
// cold, a quarter of a second): it runs beside the steps of the start that need no database. The
// opening's thread catches what the open raises.
std::unique_ptr<DatabaseOpeningAside> open_database_aside(data::database::DataFolder const& folder)
{
    return std::make_unique<DatabaseOpeningAside>(
        [folder](data::database::CarryProgress const& progress) { return open_database(folder, progress); });
}

// The opening, unless SIGTERM or the user who closes the repair window ends the run first: with
// `leave`, at once; without, once the opening is done, with nothing to run. Later starts whose
// requests wait for the window are told that Kivo ends.
std::optional<DatabaseOpening> opening_or_leave(DatabaseOpeningAside& opening, utility::UnixSignalHandler const& handler,
                                                LaterStarts& later_starts, LeaveProcess const& leave)
{
    if (auto opened = opening.wait(handler))
        return opened;
    app_log()->info("The run ends while the database was opened; the next start finishes what the opening began.");
    later_starts.close();
    if (leave)
        leave(0);
    static_cast<void>(opening.get());
    return std::nullopt;
}

} // namespace

// One local per step's objects, in the order of creation: C++ destroys them in the reverse order
// when run_ui returns, which is the order shut-down releases them in (the application last). What
// the window begins while the database opens is made before the database is open: the engine, which
// loads the interface's types on its own thread meanwhile, is released first all the same, since
// its objects use the controllers (run_window).
int run_ui(osr::foundation::logging::Manager& logging_manager, int argc, char** argv, Process const& process)
{
    // The command line: help, the version and a wrong option are answered before anything is
    // touched, not the lock, not the database. The desktop's activation token is read before the
    // platform takes it.
    auto const activation_token = given_activation_token();
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication application(argc, argv);
    set_identity();
    utility::CLIParser const command_line(application);
    if (auto const code = command_line.exit_code())
        return *code;
    StartFrame frame(application);

    // The data folder held, or handed over: nothing beside the database is touched before the run
    // holds the folder, and a start that finds another Kivo there hands it its command line and
    // leaves.
    auto const folder = data::database::DataFolder::application();
    auto const show_failure = frame.failure_window();
    auto held = hold_or_hand_over(start_request_of(command_line, activation_token), folder, show_failure);
    if (!held)
        return held.error();
    auto const folder_lock = std::move(*held);
    LaterStarts later_starts(folder, SocketFolders::of_this_process(), ::geteuid());

    // The crash data beside the database: this run's, now that it holds the folder.
    if (process.crash_data != nullptr)
        process.crash_data->take();

    // The opening: the database opens on a thread of its own while the window's first steps go on.
    // The device models come first: nothing may ask about one before, and the carry of a damaged
    // database keeps the collections they register.
    WindowBeginnings beginnings{.fonts = load_fonts_aside()};
    register_readers();
    auto opening = open_database_aside(folder);
    QObject::connect(&later_starts, &LaterStarts::request_waits, opening.get(), &DatabaseOpeningAside::bring_to_front);
    QObject::connect(
        opening.get(), &DatabaseOpeningAside::carried, &later_starts, [&later_starts] { later_starts.repairing(); },
        Qt::DirectConnection);
    begin_window(beginnings);
    auto opening_done = opening_or_leave(*opening, frame.sigterm_handler(), later_starts, process.leave);
    if (!opening_done)
        return 0;
    auto const opened = opened_or_tell(std::move(*opening_done), [&later_starts, &show_failure](QString const& reason) {
        later_starts.close();
        show_failure(reason);
    });
    if (!opened)
        return opened.error();

    // The window, until the run ends.
    return run_window({.application = application,
                       .logging_manager = logging_manager,
                       .command_line = command_line,
                       .frame = frame,
                       .folder = folder,
                       .later_starts = later_starts,
                       .beginnings = beginnings,
                       .opened = *opened,
                       .leave = process.leave});
}

} // namespace frame

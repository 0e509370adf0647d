#pragma once

// The last steps of a start, once the database is open: the documents' registries and the services
// below the controllers, the controllers published, the window shown, the command line's file and
// the later starts' requests taken, the event loop, and the end of the run.

#include "frame/run_ui.h"

#include <QQmlApplicationEngine>

#include <future>
#include <memory>
#include <optional>

class QApplication;

namespace data::database {
class DataFolder;
struct OpenedDatabase;
} // namespace data::database

namespace osr::foundation::device {
class DeviceManager;
}

namespace osr::foundation::logging {
class Manager;
}

namespace utility {
class CLIParser;
}

namespace frame {

class LaterStarts;
class StartFrame;

// What a start begins for the window while its database opens, in the order of creation: the
// application's fonts loaded aside, the engine loading the window's types on its own thread, the
// device manager.
struct WindowBeginnings {
    std::future<void> fonts;
    std::optional<QQmlApplicationEngine> engine;
    std::shared_ptr<osr::foundation::device::DeviceManager> device_manager;
};

// The application's fonts, loaded on a thread of their own: the interface waits for them before it
// lays out its first text.
std::future<void> load_fonts_aside();

// The device library and the types the interface names of it, the engine loading the window's
// types on its own thread while the rest starts, and the device manager, which lists the readers of
// the registered device models.
void begin_window(WindowBeginnings& beginnings);

// What the start made before its window, which the window's steps use.
struct WindowStart {
    QApplication& application;
    osr::foundation::logging::Manager& logging_manager;
    utility::CLIParser const& command_line;
    StartFrame& frame;
    data::database::DataFolder const& folder;
    LaterStarts& later_starts;
    WindowBeginnings& beginnings;
    data::database::OpenedDatabase const& opened;
    LeaveProcess const& leave;
};

// Builds the running application on the open database, runs the event loop and ends the run
// (Process::leave); returns the loop's code. The engine goes first, since its objects use the
// controllers; the rest goes in the reverse order of its creation.
int run_window(WindowStart const& start);

} // namespace frame

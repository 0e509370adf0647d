#pragma once

namespace osr::foundation::logging {
class Manager;
}

// Builds the running application in its fixed order, runs the event loop and releases everything
// in the reverse order; returns the loop's code (or the command line's, when it asked for help,
// the version or was wrong).
int run_ui(osr::foundation::logging::Manager& logging_manager, int argc, char** argv);

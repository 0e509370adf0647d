#pragma once

#include <functional>

namespace osr::foundation::logging {
class Manager;
}

namespace frame {

// Ends the process with the code it is given; it does not return.
using LeaveProcess = std::function<void(int code)>;

// Builds the running application in its fixed order, runs the event loop and releases everything
// in the reverse order; returns the loop's code (or the command line's, when it asked for help,
// the version or was wrong). With `leave`, the run ends its readouts, stores everything that
// waits and closes the database once the loop ended, and then hands the loop's code to `leave`
// instead of releasing the rest: the window, the documents and the threads are memory the system
// takes back at once, and releasing them one by one kept a large archive's shut-down waiting.
int run_ui(osr::foundation::logging::Manager& logging_manager, int argc, char** argv, LeaveProcess const& leave = {});

} // namespace frame

#pragma once

#include <functional>

namespace osr::foundation::logging {
class Manager;
}

namespace frame {

// Ends the process with the code it is given; it does not return.
using LeaveProcess = std::function<void(int code)>;

// What the process does around the run.
struct RunHooks {
    // Called once the run holds the data folder, before it opens the database: what a start that
    // leaves must not touch (the crash data beside the database).
    std::function<void()> folder_held;
    // With it, the run ends its readouts, stores everything that waits and closes the database once
    // the loop ended, and then hands the loop's code to `leave` instead of releasing the rest: the
    // window, the documents and the threads are memory the system takes back at once, and
    // releasing them one by one kept a large archive's shut-down waiting.
    LeaveProcess leave;
};

// Builds the running application in its fixed order, runs the event loop and releases everything
// in the reverse order; returns the loop's code. The command line comes first: help, the version
// or a wrong option end the run with their code before the data folder is looked at. A start over
// a data folder another Kivo holds hands that Kivo its command line and ends (hand_over.h).
int run_ui(osr::foundation::logging::Manager& logging_manager, int argc, char** argv, RunHooks const& hooks = {});

} // namespace frame

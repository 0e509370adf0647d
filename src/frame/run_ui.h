#pragma once

#include <functional>

namespace osr::foundation::logging {
class Manager;
}

namespace frame {

class CrashData;

// Ends the process with the code it is given; it does not return.
using LeaveProcess = std::function<void(int code)>;

// What the process hands the run.
struct Process {
    // The crash data beside the database, which the run takes once it holds the data folder; none
    // for a run that leaves it alone (a bench, the screenshots).
    CrashData* crash_data = nullptr;
    // With it, the run ends its readouts, stores everything that waits and closes the database once
    // the loop ended, and then hands the loop's code to `leave` instead of releasing the rest: the
    // window, the documents and the threads are memory the system takes back at once, and
    // releasing them one by one kept a large archive's shut-down waiting.
    LeaveProcess leave;
};

// The start, in its order: the command line (help, the version or a wrong option end the run with
// their code before the data folder is looked at); the data folder held, or handed over to the Kivo
// that holds it (hand_over.h), which ends the run; the crash data; the database opened beside the
// window's first steps; the window and its event loop, and everything released in the reverse
// order of its creation. Returns the loop's code.
int run_ui(osr::foundation::logging::Manager& logging_manager, int argc, char** argv, Process const& process = {});

} // namespace frame

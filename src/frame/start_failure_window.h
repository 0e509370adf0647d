#pragma once

// Why a start cannot go on, in a window of its own: a start from the desktop has no terminal, and
// its window is not up (a database that cannot be opened, a running Kivo that cannot take what a
// later start hands it).

#include <QString>

#include <functional>

namespace utility {
class UnixSignalHandler;
}

namespace frame {

// Shows why the run cannot start; the interface is not up yet.
using ShowStartFailure = std::function<void(QString const& reason)>;

// A plain message window, for a user started from the desktop, who sees no terminal; none where
// nothing is shown. Returns once the user closed it, or SIGTERM from `handler` (a log-out) closed it.
void show_start_failure_window(QString const& reason, utility::UnixSignalHandler const& handler);

} // namespace frame

#pragma once

// A later start over a data folder another Kivo holds: it hands the running Kivo what its command
// line names (later_starts.h), waits for what became of it and tells the user on its output: the
// file opened, or not and why, in the words the running Kivo's window shows; the documents of the
// database imported, or not and why; while the running Kivo repairs its database, that the file
// opens once the repair is done. Where the running Kivo cannot show what went wrong (it does not
// answer, refused, ended first, or cannot take files now) the later start tells it in a window
// too, as a start from the desktop shows nothing else. Paths are printed as they are, so that a
// copy of one from the terminal names the file; a window sets them apart from its words.

#include "data/database/data_folder.h"
#include "data/database/database_lock.h"
#include "frame/start_failure_window.h"
#include "frame/start_request.h"

#include <chrono>
#include <expected>

namespace utility {
class CLIParser;
}

namespace frame {

// How long a later start tries to reach the running Kivo, which notes where it listens a moment
// after it took the lock, and how long it waits for the running Kivo's next word until it said go,
// which the running Kivo's listener gives at once and then every heartbeat_ms while it lives.
inline constexpr std::chrono::seconds reach_time{10};
inline constexpr std::chrono::seconds answer_time{20};

// The request of `command_line`, its names made absolute against this start's working folder,
// with the desktop's `activation_token` (activation_token.h).
StartRequest start_request_of(utility::CLIParser const& command_line, QString const& activation_token);

// The lock of the data folder `folder` for this run; or, while another Kivo holds it, the code
// the start ends with once it handed `request` over: 0 when everything it named was done (or it
// named nothing), 1 otherwise. Until the running Kivo is reached the lock is tried again, since it
// may have ended meanwhile. A folder that cannot be locked is told on stderr and through `show`.
std::expected<data::database::DatabaseLock, int> hold_or_hand_over(StartRequest const& request,
                                                                  data::database::DataFolder const& folder,
                                                                  ShowStartFailure const& show);

} // namespace frame

#pragma once

// A later start over a data folder another Kivo holds: it hands the running Kivo what its command
// line names (later_starts.h) and ends, telling the user on its output what the running Kivo does
// with it; or, when the running Kivo does not answer or refuses, tells why in a window too, as a
// start from the desktop shows nothing else. Each text holds whether or not the running Kivo has
// its window up yet.

#include "data/database/data_folder.h"
#include "data/database/database_lock.h"
#include "frame/database_damage.h"
#include "frame/start_request.h"

#include <QStringList>

#include <chrono>
#include <expected>
#include <filesystem>

namespace utility {
class CLIParser;
}

namespace frame {

// How long a later start tries to reach the running Kivo, whose socket comes a moment after its
// lock, and how long it waits for the answer, which a run busy building its window gives late.
inline constexpr std::chrono::seconds reach_time{10};
inline constexpr std::chrono::seconds answer_time{20};

// The request of `command_line`, its names made absolute against this start's working folder.
StartRequest start_request_of(utility::CLIParser const& command_line);

// What the user is told once the running Kivo answered `answer` to `request`.
QStringList handed_over_texts(StartRequest const& request, StartAnswer answer);
// What the user is told when the running Kivo did not answer within answer_time or could not be
// reached within reach_time.
QString no_answer_text(StartRequest const& request);

// The lock of the data folder `folder` for this run; or, while another Kivo holds it, the code
// the start ends with once it handed the command line over (0) or could not (1). Until the running
// Kivo is reached the lock is tried again, since it may have ended meanwhile. A folder that cannot
// be locked, and a hand-over that failed, are told on stderr and through `show`.
std::expected<data::database::DatabaseLock, int> hold_or_hand_over(utility::CLIParser const& command_line,
                                                                  data::database::DataFolder const& folder,
                                                                  ShowStartFailure const& show);

} // namespace frame

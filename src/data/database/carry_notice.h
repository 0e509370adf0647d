#pragma once

// What a start tells the user of a carry from a damaged database is kept beside the database until
// the user has seen it: a run that a SIGTERM (a log-out) or a crash ends before that tells it
// again at the next start (DataFolder::carry_notice).

#include "data/database/carry_over.h"
#include "data/database/data_folder.h"

#include <filesystem>
#include <optional>

namespace data::database {

struct ToldCarry {
    // Where the damaged database is kept.
    std::filesystem::path kept;
    CarriedOver carried;
};

// Keeps what the user is told of the carry from `told.kept`. Logged when it cannot be kept.
void keep_carry_notice(DataFolder const& folder, ToldCarry const& told);

// What an earlier start told that the user has not seen; nothing when there is none, or what is
// there is no such notice or names no kept folder that is there (it then goes).
[[nodiscard]] std::optional<ToldCarry> unseen_carry_notice(DataFolder const& folder);

// The user has seen it.
void forget_carry_notice(DataFolder const& folder);

} // namespace data::database

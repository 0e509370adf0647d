#pragma once

// What a start tells the user of a carry from a damaged database is kept beside the database until
// the user has seen it: a run that a SIGTERM (a log-out) or a crash ends before that tells it
// again at the next start. "<name>.carry-told" beside the database `name` in `directory`.

#include "data/database/carry_over.h"

#include <filesystem>
#include <optional>
#include <string>

namespace data::database {

struct ToldCarry {
    // Where the damaged database is kept.
    std::filesystem::path kept;
    CarriedOver carried;
};

// Keeps what the user is told of the carry from `told.kept`. Logged when it cannot be kept.
void keep_carry_notice(std::string const& name, std::filesystem::path const& directory, ToldCarry const& told);

// What an earlier start told that the user has not seen; nothing when there is none, or what is
// there is no such notice or names no kept folder that is there (it then goes).
[[nodiscard]] std::optional<ToldCarry> unseen_carry_notice(std::string const& name,
                                                           std::filesystem::path const& directory);

// The user has seen it.
void forget_carry_notice(std::string const& name, std::filesystem::path const& directory);

} // namespace data::database

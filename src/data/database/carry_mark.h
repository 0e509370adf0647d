#pragma once

#include "data/database/data_folder.h"

#include <filesystem>
#include <optional>

namespace data::database {

// The mark of a carry-over that has not ended beside the database of a data folder, naming the
// folder the damaged database is kept in. It is on disk before the damaged folder is moved there
// and goes only when the carry has ended, so that a start after a kill, a power cut or a full disk
// at any point finishes the carry (see open_application_database).

// Marks the carry from `kept` (a folder in the data folder) durably: back from this, the mark is on
// the disk whatever happens to the process or the machine. Raises when it cannot be written.
void mark_carry(DataFolder const& folder, std::filesystem::path const& kept);

// The kept folder the mark names; nothing without a mark, or with one a kill cut short while it was
// written (the folder was then never moved) or that is no mark of ours, which is removed.
[[nodiscard]] std::optional<std::filesystem::path> marked_carry(DataFolder const& folder);

void clear_carry_mark(DataFolder const& folder);

} // namespace data::database

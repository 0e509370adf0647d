#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace data::database {

// The mark of a carry-over that has not ended: "<name>.carry-unfinished" beside the database `name`
// in `directory`, naming the folder the damaged database is kept in. It is on disk before the
// damaged folder is moved there and goes only when the carry has ended, so that a start after a
// kill, a power cut or a full disk at any point finishes the carry (see open_application_database).

// Marks the carry from `kept` (a folder in `directory`) durably: back from this, the mark is on the
// disk whatever happens to the process or the machine. Raises when it cannot be written.
void mark_carry(std::string const& name, std::filesystem::path const& directory, std::filesystem::path const& kept);

// The kept folder the mark names; nothing without a mark, or with one a kill cut short while it was
// written (the folder was then never moved) or that is no mark of ours, which is removed.
[[nodiscard]] std::optional<std::filesystem::path> marked_carry(std::string const& name,
                                                                std::filesystem::path const& directory);

void clear_carry_mark(std::string const& name, std::filesystem::path const& directory);

// Whether `folder` is a name the kept folder of the database `name` may have: a name read from the
// disk must not steer a start's moves or its words anywhere else.
[[nodiscard]] bool is_kept_folder_name(std::string const& name, std::string const& folder);

} // namespace data::database

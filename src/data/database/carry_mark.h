#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace data::database {

// The mark of a carry-over that has not ended: "<name>.carry-unfinished" beside the database `name`
// in `directory`, naming the folder the damaged database is kept in. It is on disk before the
// damaged folder is moved there and goes only when the carry has ended, so that a start after a
// kill or a power cut at any point finishes the carry (see open_application_database).

// Marks the carry from `kept` (a folder in `directory`) durably: back from this, the mark is on the
// disk whatever happens to the process or the machine. Raises when it cannot be written.
void mark_carry(std::string const& name, std::filesystem::path const& directory, std::filesystem::path const& kept);

// The kept folder the mark names; nothing without a mark, or with one a kill cut short while it was
// written (the folder was then never moved), which is removed.
[[nodiscard]] std::optional<std::filesystem::path> marked_carry(std::string const& name,
                                                                std::filesystem::path const& directory);

void clear_carry_mark(std::string const& name, std::filesystem::path const& directory);

// Makes the renames and removals in `directory` durable.
void sync_folder(std::filesystem::path const& directory);

} // namespace data::database

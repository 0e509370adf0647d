#pragma once

// The small notes the application keeps beside its database (a damage found, a carry unfinished,
// a carry told): written durably, and read only as far as a note of its own goes, whatever is
// found in a note's place (a folder, a huge file, bytes of another program), so that no such
// thing ever stops a start.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace data::database {

// What a note may hold; more is no note of ours.
inline constexpr std::size_t note_size_limit = 512;

// The first bytes of the regular file at `path`, at most note_size_limit and one more, so that a
// caller tells a longer file; nothing for no file, or anything else in its place.
[[nodiscard]] std::optional<std::string> read_note(std::filesystem::path const& path);

// Writes `text` as the note at `path` durably: back from this, it is on the disk whatever happens to
// the process or the machine. Whatever else is in the note's place is moved aside first. Raises
// when the note cannot be written.
void write_note(std::filesystem::path const& path, std::string const& text);

// Removes the note at `path`; whatever else is in its place is no note of ours, and stays.
void remove_note(std::filesystem::path const& path);

// The text as a line of the log: control characters shown as spaces.
[[nodiscard]] std::string printable(std::string text);

// Makes the renames and removals in `directory` durable.
void sync_folder(std::filesystem::path const& directory);

} // namespace data::database

/*
 * Reads, writes and removes short files so that a foreign object in a file's place neither
 * misleads a reader nor blocks a writer. Reading and removing leave alone whatever is no regular
 * file, while writing first renames it away. A write is done only when the file and then its
 * folder have been synced. Writing and syncing raise on failure; reading answers with nothing when
 * the file cannot be opened.
 */
#include "data/database/note_files.h"

#include "log/log_categories.h"

#include "foundation/logging/logger.h"
#include "foundation/util/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace data::database {

namespace {

using osr::foundation::util::FileDescriptor;

FileDescriptor opened(std::filesystem::path const& path, int flags)
{
    return FileDescriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644));
}

[[noreturn]] void raise_errno(std::string const& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// A folder or anything else where a note goes is kept, under a name beside it: it may be
// someone's, and a note must be written.
void move_aside_what_is_no_file(std::filesystem::path const& path)
{
    std::error_code error;
    // The path itself is examined, not what a link points to, so a link is moved aside too, even
    // one to a regular file or to nothing.
    auto const status = std::filesystem::symlink_status(path, error);
    if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status))
        return;
    auto aside = path;
    aside += ".not-a-note";
    // Takes the first free name, since rename could replace something kept earlier: with
    // '.not-a-note' in use it tries '.not-a-note-2', then '.not-a-note-3'.
    for (int attempt = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++attempt) {
        aside = path;
        aside += ".not-a-note-" + std::to_string(attempt);
    }
    osr::foundation::logging::detail::logger(log_c_app())
        ->warn("'{}' is in the place of a note of Kivo's and is moved to '{}'", path.string(), aside.string());
    std::filesystem::rename(path, aside);
}

} // namespace

std::optional<std::string> read_note(std::filesystem::path const& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)))
        return std::nullopt;
    auto const file = opened(path, O_RDONLY);
    if (file.get() < 0)
        return std::nullopt;
    // One byte over the limit: a file of 600 bytes comes back as 513, which a caller can tell from
    // a full note of 512.
    std::string text(note_size_limit + 1, '\0');
    std::size_t read = 0;
    while (read < text.size()) {
        auto const got = ::read(file.get(), text.data() + read, text.size() - read);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        read += static_cast<std::size_t>(got);
    }
    text.resize(read);
    return text;
}

void write_note(std::filesystem::path const& path, std::string const& text)
{
    move_aside_what_is_no_file(path);
    {
        auto const note = opened(path, O_WRONLY | O_CREAT | O_TRUNC);
        if (note.get() < 0 || ::write(note.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())
            || ::fsync(note.get()) != 0)
            raise_errno("the note '" + path.string() + "' could not be written");
    }
    // The entry of a new file belongs to its folder, so syncing the file alone could still lose
    // its name in a power cut. A bare file name has an empty parent_path, which makes this raise.
    sync_folder(path.parent_path());
}

void remove_note(std::filesystem::path const& path)
{
    std::error_code error;
    if (read_note(path))
        std::filesystem::remove(path, error);
}

std::string printable(std::string text)
{
    // The cast keeps bytes from 0x80 up, as in UTF-8 letters: where char is signed, 0xC3 would be
    // -61, less than 0x20, and turn into a space.
    std::ranges::replace_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, ' ');
    return text;
}

void sync_folder(std::filesystem::path const& directory)
{
    auto const folder = opened(directory, O_RDONLY | O_DIRECTORY);
    if (folder.get() < 0 || ::fsync(folder.get()) != 0)
        raise_errno("the folder '" + directory.string() + "' could not be synced");
}

} // namespace data::database

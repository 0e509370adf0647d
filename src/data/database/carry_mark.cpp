#include "data/database/carry_mark.h"

#include "foundation/util/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace data::database {

namespace {

std::filesystem::path mark_of(std::string const& name, std::filesystem::path const& directory)
{
    return directory / (name + ".carry-unfinished");
}

using osr::foundation::util::FileDescriptor;

FileDescriptor opened(std::filesystem::path const& path, int flags)
{
    return FileDescriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644));
}

[[noreturn]] void raise_errno(std::string const& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Whether `folder` is a name set_aside gives: the mark is read from the disk, and it must not
// steer the moves of a start anywhere else.
bool is_kept_folder_name(std::string const& name, std::string const& folder)
{
    return folder.starts_with(name + ".damaged-") && folder.ends_with(".cblite2")
        && folder.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

} // namespace

void sync_folder(std::filesystem::path const& directory)
{
    auto const folder = opened(directory, O_RDONLY | O_DIRECTORY);
    if (folder.get() < 0 || ::fsync(folder.get()) != 0)
        raise_errno("the folder '" + directory.string() + "' could not be synced");
}

void mark_carry(std::string const& name, std::filesystem::path const& directory, std::filesystem::path const& kept)
{
    auto const text = kept.filename().string() + '\n';
    {
        auto const mark = opened(mark_of(name, directory), O_WRONLY | O_CREAT | O_TRUNC);
        if (mark.get() < 0 || ::write(mark.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())
            || ::fsync(mark.get()) != 0)
            raise_errno("the carry-over could not be marked");
    }
    sync_folder(directory);
}

std::optional<std::filesystem::path> marked_carry(std::string const& name, std::filesystem::path const& directory)
{
    auto const mark = mark_of(name, directory);
    std::error_code error;
    if (!std::filesystem::is_regular_file(mark, error))
        return std::nullopt;
    std::ifstream in(mark);
    std::string const text(std::istreambuf_iterator<char>(in), {});
    // Only a whole mark ends in its line's end; the folder is moved only once it is whole.
    if (!text.ends_with('\n') || !is_kept_folder_name(name, text.substr(0, text.size() - 1))) {
        clear_carry_mark(name, directory);
        return std::nullopt;
    }
    return directory / text.substr(0, text.size() - 1);
}

void clear_carry_mark(std::string const& name, std::filesystem::path const& directory)
{
    std::error_code error;
    std::filesystem::remove(mark_of(name, directory), error);
}

} // namespace data::database

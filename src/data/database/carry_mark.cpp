#include "data/database/carry_mark.h"

#include "data/database/note_files.h"

#include <string_view>

namespace data::database {

namespace {

std::filesystem::path mark_of(std::string const& name, std::filesystem::path const& directory)
{
    return directory / (name + ".carry-unfinished");
}

} // namespace

bool is_kept_folder_name(std::string const& name, std::string const& folder)
{
    return folder.starts_with(name + ".damaged-") && folder.ends_with(".cblite2")
        && folder.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

void mark_carry(std::string const& name, std::filesystem::path const& directory, std::filesystem::path const& kept)
{
    write_note(mark_of(name, directory), kept.filename().string() + '\n');
}

std::optional<std::filesystem::path> marked_carry(std::string const& name, std::filesystem::path const& directory)
{
    auto const text = read_note(mark_of(name, directory));
    if (!text)
        return std::nullopt;
    // Only a whole mark ends in its line's end; the folder is moved only once it is whole.
    if (!text->ends_with('\n') || !is_kept_folder_name(name, text->substr(0, text->size() - 1))) {
        clear_carry_mark(name, directory);
        return std::nullopt;
    }
    return directory / text->substr(0, text->size() - 1);
}

void clear_carry_mark(std::string const& name, std::filesystem::path const& directory)
{
    remove_note(mark_of(name, directory));
}

} // namespace data::database

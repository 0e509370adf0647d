#include "data/database/carry_mark.h"

#include "data/database/note_files.h"

namespace data::database {

void mark_carry(DataFolder const& folder, std::filesystem::path const& kept)
{
    write_note(folder.carry_mark(), kept.filename().string() + '\n');
}

std::optional<std::filesystem::path> marked_carry(DataFolder const& folder)
{
    auto const text = read_note(folder.carry_mark());
    if (!text)
        return std::nullopt;
    // Only a whole mark ends in its line's end; the folder is moved only once it is whole.
    if (!text->ends_with('\n') || !folder.is_kept_folder_name(text->substr(0, text->size() - 1))) {
        clear_carry_mark(folder);
        return std::nullopt;
    }
    return folder.directory() / text->substr(0, text->size() - 1);
}

void clear_carry_mark(DataFolder const& folder)
{
    remove_note(folder.carry_mark());
}

} // namespace data::database

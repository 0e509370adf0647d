#include "data/database/carry_notice.h"

#include "data/database/note_files.h"
#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <fmt/format.h>

#include <sstream>
#include <system_error>
#include <utility>

namespace data::database {

namespace {

auto notice_log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

// The kept folder's name on the first line; on the second the counts carried and left behind, the
// flag of an uncounted rest, that of a full disk, the count waiting for room and that of the
// documents possibly older than their last save. A notice kept before the count waiting for room
// was kept counts those waiting as left behind, with the flag; one kept before the last count
// tells none possibly older.
std::string text_of(ToldCarry const& told)
{
    auto const& carried = told.carried;
    return fmt::format("{}\n{} {} {:d} {:d} {} {}\n", told.kept.filename().string(), carried.documents,
                       carried.left_behind, carried.uncounted, carried.waiting_for_room > 0, carried.waiting_for_room,
                       carried.possibly_older);
}

std::optional<ToldCarry> told_of(DataFolder const& data_folder, std::string const& text)
{
    std::istringstream lines(text);
    std::string folder;
    ToldCarry told;
    bool uncounted = false;
    bool disk_full = false;
    if (!std::getline(lines, folder) || !data_folder.is_kept_folder_name(folder)
        || !(lines >> told.carried.documents >> told.carried.left_behind >> uncounted >> disk_full))
        return std::nullopt;
    told.kept = data_folder.directory() / folder;
    told.carried.uncounted = uncounted;
    if (!(lines >> told.carried.waiting_for_room) && disk_full)
        told.carried.waiting_for_room = std::exchange(told.carried.left_behind, 0);
    else if (!(lines >> told.carried.possibly_older))
        told.carried.possibly_older = 0;
    std::error_code error;
    return std::filesystem::is_directory(told.kept, error) ? std::optional(told) : std::nullopt;
}

} // namespace

void keep_carry_notice(DataFolder const& folder, ToldCarry const& told)
{
    try {
        write_note(folder.carry_notice(), text_of(told));
    } catch (std::exception const& error) {
        notice_log()->error("What the user is told of the carry could not be kept for a later start: {}", error.what());
    }
}

std::optional<ToldCarry> unseen_carry_notice(DataFolder const& folder)
{
    auto const text = read_note(folder.carry_notice());
    if (!text)
        return std::nullopt;
    auto told = text->size() <= note_size_limit ? told_of(folder, *text) : std::nullopt;
    if (!told) {
        notice_log()->warn("'{}' holds no notice of a carry; it is removed", folder.carry_notice().string());
        forget_carry_notice(folder);
        return std::nullopt;
    }
    notice_log()->info("The user has not seen what a start told of the carry from '{}': it is told again",
                       told->kept.string());
    return told;
}

void forget_carry_notice(DataFolder const& folder)
{
    remove_note(folder.carry_notice());
}

} // namespace data::database

/*
 * Builds the paths of a data folder from its directory and the database's name. Names made with
 * that name follow it when it changes; the note for later starts has a fixed one.
 */
#include "data/database/data_folder.h"

#include "log/identity.h"

#include "foundation/util/data_location.h"

#include <utility>

namespace data::database {

DataFolder::DataFolder(std::filesystem::path directory, std::string database_name)
    : directory_(std::move(directory)), database_name_(std::move(database_name))
{
}

DataFolder DataFolder::application()
{
    return DataFolder(osr::foundation::util::data_location(std::string(identity::organisation) + "/"
                                                           + std::string(identity::application)));
}

std::filesystem::path DataFolder::beside(std::string_view suffix) const
{
    // Joined as a string first: a suffix added with / would become a component of its own.
    return directory_ / (database_name_ + std::string(suffix));
}

std::filesystem::path DataFolder::database() const
{
    return beside(".cblite2");
}

std::filesystem::path DataFolder::damage_note() const
{
    return beside(".damage-found");
}

std::filesystem::path DataFolder::carry_mark() const
{
    return beside(".carry-unfinished");
}

std::filesystem::path DataFolder::carry_notice() const
{
    return beside(".carry-told");
}

std::filesystem::path DataFolder::later_starts_note() const
{
    return directory_ / "kivo.reached-at";
}

std::string DataFolder::scratch_copy_prefix() const
{
    return database_name_ + ".carrying-";
}

std::filesystem::path DataFolder::kept_folder(std::string_view time, int attempt) const
{
    auto name = database_name_ + ".damaged-" + std::string(time);
    // With kivo_db and time T, attempt 1 gives kivo_db.damaged-T.cblite2, attempt 2
    // kivo_db.damaged-T-2.cblite2.
    if (attempt > 1)
        name += "-" + std::to_string(attempt);
    return directory_ / (name + ".cblite2");
}

bool DataFolder::is_kept_folder_name(std::string const& folder) const
{
    // The length 3 keeps the null character in the set, where a plain literal would end before it.
    // The separators matter as kivo_db.damaged-/../x.cblite2 passes both other tests.
    return folder.starts_with(database_name_ + ".damaged-") && folder.ends_with(".cblite2")
        && folder.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

} // namespace data::database

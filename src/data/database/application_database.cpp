#include "data/database/application_database.h"

#include "identity.h"

#include "foundation/util/data_location.h"

#include <string>

namespace data::database {

std::filesystem::path application_database_directory()
{
    return osr::foundation::util::data_location(std::string(identity::organisation) + "/"
                                                + std::string(identity::application));
}

std::filesystem::path database_folder_of(std::filesystem::path const& path)
{
    return path.parent_path() / (path.stem().string() + ".cblite2");
}

} // namespace data::database

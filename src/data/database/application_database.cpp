#include "data/database/application_database.h"

#include "identity.h"
#include "log_categories.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_check.h"
#include "foundation/logging/logger.h"
#include "foundation/util/data_location.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <QCoreApplication>
#include <QString>

#include <chrono>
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

namespace {

auto logger()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

// Moves the damaged folder aside as it is: a rename keeps every byte and writes nothing.
std::filesystem::path set_aside(std::string const& name, std::filesystem::path const& directory)
{
    auto const time = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
    auto target = directory / fmt::format("{}.damaged-{}.cblite2", name, time);
    for (int attempt = 2; std::filesystem::exists(target); ++attempt)
        target = directory / fmt::format("{}.damaged-{}-{}.cblite2", name, time, attempt);
    std::filesystem::rename(directory / (name + ".cblite2"), target);
    return target;
}

} // namespace

std::expected<OpenedDatabase, std::string>
open_application_database(std::string const& name, osr::foundation::data::DatabaseModifier const& modifier,
                          std::filesystem::path const& directory)
{
    try {
        OpenedDatabase opened;
        if (osr::foundation::data::check_database(name, directory) == osr::foundation::data::DatabaseCheck::Damaged) {
            opened.damaged_kept_at = set_aside(name, directory);
            logger()->error("The database '{}' in '{}' is damaged; it was moved to '{}' unchanged and a new one "
                            "is started",
                            name, directory.string(), opened.damaged_kept_at.string());
        }
        opened.database = std::make_shared<osr::foundation::data::Database>(name, modifier, directory);
        return opened;
    } catch (std::exception const& error) {
        logger()->critical("The database '{}' in '{}' cannot be opened: {}", name, directory.string(), error.what());
        //% "Kivo cannot open its database in %1: %2"
        return std::unexpected(qtTrId("database-cannot-open")
                                   .arg(QString::fromStdString(directory.string()), QString::fromUtf8(error.what()))
                                   .toStdString());
    }
}

} // namespace data::database

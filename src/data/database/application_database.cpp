#include "data/database/application_database.h"

#include "data/database/carry_mark.h"

#include "log/identity.h"
#include "log/log_categories.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_check.h"
#include "foundation/logging/logger.h"
#include "foundation/util/data_location.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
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

// The note of a damage an earlier run found, beside the database's folder: the folder holds the
// database's own files only.
std::filesystem::path damage_note(std::string const& name, std::filesystem::path const& directory)
{
    return directory / (name + ".damage-found");
}

std::filesystem::path folder_of(std::string const& name, std::filesystem::path const& directory)
{
    return directory / (name + ".cblite2");
}

// Why the database must be set aside: an earlier run found it damaged, or the checks at open do.
// The note stays until the carry from it is marked (set_aside).
std::optional<std::string> damage(std::string const& name, std::filesystem::path const& directory)
{
    auto const note = damage_note(name, directory);
    std::error_code error;
    if (std::filesystem::exists(note, error)) {
        if (std::filesystem::exists(folder_of(name, directory), error)) {
            std::ifstream in(note);
            return "an earlier run found it damaged: " + std::string(std::istreambuf_iterator<char>(in), {});
        }
        // Nothing is left to set aside.
        std::filesystem::remove(note, error);
    }
    auto const check = osr::foundation::data::check_database_at_open(name, directory);
    if (check.state == osr::foundation::data::DatabaseCheck::Damaged)
        return check.reason;
    return std::nullopt;
}

// Moves the damaged folder aside as it is: a rename keeps every byte and writes nothing. The carry
// into a new database is marked first, naming where the folder goes, so that a kill at any point
// from here on leaves what the next start finishes (unfinished_carry).
std::filesystem::path set_aside(std::string const& name, std::filesystem::path const& directory)
{
    auto const time = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
    auto target = directory / fmt::format("{}.damaged-{}.cblite2", name, time);
    for (int attempt = 2; std::filesystem::exists(target); ++attempt)
        target = directory / fmt::format("{}.damaged-{}-{}.cblite2", name, time, attempt);
    mark_carry(name, directory, target);
    std::error_code error;
    std::filesystem::remove(damage_note(name, directory), error);
    std::filesystem::rename(folder_of(name, directory), target);
    sync_folder(directory);
    return target;
}

// The kept folder of a carry an earlier start marked and did not end (it was killed, or the power
// went), its damaged folder moved there if the kill came before the move.
std::optional<std::filesystem::path> unfinished_carry(std::string const& name, std::filesystem::path const& directory)
{
    auto const kept = marked_carry(name, directory);
    if (!kept)
        return std::nullopt;
    std::error_code error;
    if (!std::filesystem::exists(*kept, error)) {
        if (!std::filesystem::exists(folder_of(name, directory), error)) {
            clear_carry_mark(name, directory);
            return std::nullopt;
        }
        std::filesystem::rename(folder_of(name, directory), *kept);
        sync_folder(directory);
    }
    std::filesystem::remove(damage_note(name, directory), error);
    logger()->error("The carry of the documents of the damaged database '{}' into a new one was not finished; it is "
                    "finished now from '{}'",
                    name, kept->string());
    return kept;
}

} // namespace

std::expected<OpenedDatabase, std::string>
open_application_database(std::string const& name, osr::foundation::data::DatabaseModifier const& modifier,
                          std::filesystem::path const& directory)
{
    try {
        remove_scratch_copies(name, directory);
        OpenedDatabase opened;
        if (auto kept = unfinished_carry(name, directory)) {
            opened.damaged_kept_at = std::move(*kept);
        } else if (auto const reason = damage(name, directory)) {
            opened.damaged_kept_at = set_aside(name, directory);
            logger()->error("The database '{}' in '{}' is damaged; it was moved to '{}' unchanged and a new one "
                            "is started",
                            name, directory.string(), opened.damaged_kept_at.string());
            logger()->error("The database was found damaged because {}", *reason);
        }
        opened.database = std::make_shared<osr::foundation::data::Database>(name, modifier, directory);
        if (!opened.damaged_kept_at.empty()) {
            opened.carried = carry_readable_documents(name, opened.damaged_kept_at, *opened.database);
            clear_carry_mark(name, directory);
        }
        return opened;
    } catch (std::exception const& error) {
        logger()->critical("The database '{}' in '{}' cannot be opened: {}", name, directory.string(), error.what());
        //% "Kivo cannot open its database in %1: %2"
        return std::unexpected(qtTrId("database-cannot-open")
                                   .arg(QString::fromStdString(directory.string()), QString::fromUtf8(error.what()))
                                   .toStdString());
    }
}

void note_damage_found(std::string const& name, std::filesystem::path const& directory, std::string const& reason)
{
    logger()->error("The database '{}' in '{}' failed the check of its pages ({}); it is moved aside unchanged at the "
                    "next start",
                    name, directory.string(), reason);
    std::ofstream note(damage_note(name, directory));
    note << reason;
    if (!note.flush())
        logger()->error("Could not note the damage beside the database: the next start checks it again");
}

} // namespace data::database

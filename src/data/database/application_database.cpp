#include "data/database/application_database.h"

#include "data/database/carry_mark.h"
#include "data/database/carry_notice.h"
#include "data/database/note_files.h"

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
#include <optional>
#include <string>
#include <system_error>
#include <vector>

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

using osr::foundation::data::Database;
using osr::foundation::data::DatabaseError;
using osr::foundation::data::DatabaseFailure;
using osr::foundation::data::DatabaseModifier;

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

// What the start reads before the window, which the checks at open do not: the count of the
// documents, which reads the whole index of them, and the applications that wrote the database.
// Damage they meet is found at open too. They read before anything writes into the file.
std::optional<std::string> damage_met_counting(std::string const& name, std::filesystem::path const& directory)
{
    try {
        auto const database = Database::open_read_only(name, directory);
        database->print_stats();
        static_cast<void>(database->modifiers());
    } catch (DatabaseError const& error) {
        if (error.failure() == DatabaseFailure::Damaged)
            return error.what();
        logger()->warn("The documents of the database '{}' could not be counted: {}", name, error.what());
    }
    return std::nullopt;
}

// Why the database must be set aside: an earlier run found it damaged, or the checks at open or
// the start's reads before the window do. The note stays until the carry from it is marked
// (set_aside).
std::optional<std::string> damage(std::string const& name, std::filesystem::path const& directory)
{
    auto const note = damage_note(name, directory);
    if (auto const reason = read_note(note)) {
        std::error_code error;
        if (std::filesystem::exists(folder_of(name, directory), error))
            return "an earlier run found it damaged: " + printable(reason->substr(0, note_size_limit));
        // Nothing is left to set aside.
        std::filesystem::remove(note, error);
    }
    auto const check = osr::foundation::data::check_database_at_open(name, directory);
    if (check.state == osr::foundation::data::DatabaseCheck::Damaged)
        return check.reason;
    if (check.state == osr::foundation::data::DatabaseCheck::Sound)
        return damage_met_counting(name, directory);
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
    remove_note(damage_note(name, directory));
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
    remove_note(damage_note(name, directory));
    logger()->error("The carry of the documents of the damaged database '{}' into a new one was not finished; it is "
                    "finished now from '{}'",
                    name, kept->string());
    return kept;
}

// The files SQLite keeps beside the database's file while it is open that are not there yet.
std::vector<std::filesystem::path> companions_to_come(std::string const& name, std::filesystem::path const& directory)
{
    std::vector<std::filesystem::path> absent;
    for (auto const* suffix : {"-wal", "-shm"}) {
        auto path = folder_of(name, directory) / "db.sqlite3";
        path += suffix;
        std::error_code error;
        if (!std::filesystem::exists(path, error) && !error)
            absent.push_back(std::move(path));
    }
    return absent;
}

// The database as it is; nothing, with why in `damage`, when opening it met a damaged page. The
// files such an open made beside the file go again, so that the folder is set aside as it was found.
std::shared_ptr<Database> open_unless_damaged(std::string const& name, DatabaseModifier const& modifier,
                                              std::filesystem::path const& directory, std::optional<std::string>& damage)
{
    auto const made_by_the_open = companions_to_come(name, directory);
    try {
        return std::make_shared<Database>(name, modifier, directory);
    } catch (DatabaseError const& error) {
        if (error.failure() != DatabaseFailure::Damaged)
            throw;
        damage = error.what();
        for (auto const& path : made_by_the_open) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
        return nullptr;
    }
}

// Whole sentences in the chosen language that name the folder once; what SQLite or the system
// said is the log's.
std::string cannot_open_text(DatabaseFailure failure, std::filesystem::path const& directory)
{
    auto const folder = QString::fromStdString(directory.string());
    switch (failure) {
    case DatabaseFailure::DiskFull:
        //% "Kivo cannot open its database in %1: the disk is full. Free some space on it, then start Kivo again."
        return qtTrId("database-cannot-open-disk-full").arg(folder).toStdString();
    case DatabaseFailure::NoPermission:
        //% "Kivo cannot open its database in %1: it may not read or write there. Ask whoever looks after this computer for access to the folder."
        return qtTrId("database-cannot-open-no-permission").arg(folder).toStdString();
    case DatabaseFailure::ForeignLayout:
        //% "Kivo cannot open its database in %1: what is there belongs to another program or to a newer version of Kivo."
        return qtTrId("database-cannot-open-foreign").arg(folder).toStdString();
    case DatabaseFailure::Damaged:
    case DatabaseFailure::Other:
        break;
    }
    //% "Kivo cannot open its database in %1. The log names the reason."
    return qtTrId("database-cannot-open").arg(folder).toStdString();
}

// Carries what can be read of the kept database into the new one. What the user is told is kept
// before the mark goes, so that it is told again if the window never shows it; a carry a full disk
// cut short stays marked, for a later start to finish once there is room.
void carry_into_new(std::string const& name, std::filesystem::path const& directory, OpenedDatabase& opened,
                    CarryProgress const& progress)
{
    opened.carried = carry_readable_documents(name, opened.damaged_kept_at, *opened.database, progress);
    keep_carry_notice(name, directory, {opened.damaged_kept_at, opened.carried});
    if (opened.carried.waiting_for_room > 0)
        logger()->error("The disk filled while the documents of the damaged database were carried; a later start "
                        "carries the rest once there is room");
    else
        clear_carry_mark(name, directory);
    // A sound database's count is logged as it is checked at open; a new one's once it holds what
    // was carried.
    opened.database->print_stats();
}

void tell_unseen_carry_again(std::string const& name, std::filesystem::path const& directory, OpenedDatabase& opened)
{
    auto told = unseen_carry_notice(name, directory);
    if (!told)
        return;
    opened.damaged_kept_at = std::move(told->kept);
    opened.carried = told->carried;
    opened.told_again = true;
}

} // namespace

std::expected<std::optional<DatabaseLock>, std::string> lock_data_folder(std::filesystem::path const& directory)
{
    try {
        return DatabaseLock::take(directory);
    } catch (std::exception const& error) {
        logger()->critical("The data folder '{}' cannot be locked: {}", directory.string(), error.what());
        return std::unexpected(cannot_open_text(osr::foundation::data::failure_of(error), directory));
    }
}

std::expected<OpenedDatabase, std::string>
open_application_database(std::string const& name, DatabaseModifier const& modifier, std::filesystem::path const& directory,
                          CarryProgress const& progress)
{
    try {
        OpenedDatabase opened;
        remove_scratch_copies(name, directory);
        std::optional<std::string> reason;
        if (auto kept = unfinished_carry(name, directory)) {
            opened.damaged_kept_at = std::move(*kept);
        } else {
            reason = damage(name, directory);
            if (!reason)
                opened.database = open_unless_damaged(name, modifier, directory, reason);
        }
        if (reason) {
            opened.damaged_kept_at = set_aside(name, directory);
            logger()->error("The database '{}' in '{}' is damaged; it was moved to '{}' unchanged and a new one "
                            "is started",
                            name, directory.string(), opened.damaged_kept_at.string());
            logger()->error("The database was found damaged because {}", *reason);
        }
        if (!opened.database)
            opened.database = std::make_shared<Database>(name, modifier, directory);
        if (!opened.damaged_kept_at.empty())
            carry_into_new(name, directory, opened, progress);
        else
            tell_unseen_carry_again(name, directory, opened);
        return opened;
    } catch (std::exception const& error) {
        logger()->critical("The database '{}' in '{}' cannot be opened: {}", name, directory.string(), error.what());
        return std::unexpected(cannot_open_text(osr::foundation::data::failure_of(error), directory));
    }
}

void note_damage_found(std::string const& name, std::filesystem::path const& directory, std::string const& reason)
{
    logger()->error("The database '{}' in '{}' failed the check of its pages ({}); it is moved aside unchanged at the "
                    "next start",
                    name, directory.string(), reason);
    try {
        write_note(damage_note(name, directory), reason.substr(0, note_size_limit));
    } catch (std::exception const& error) {
        logger()->error("Could not note the damage beside the database ({}): the next start checks it again",
                        error.what());
    }
}

} // namespace data::database

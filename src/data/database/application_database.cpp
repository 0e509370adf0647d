#include "data/database/application_database.h"

#include "data/database/carry_mark.h"
#include "data/database/carry_notice.h"
#include "data/database/note_files.h"

#include "log/log_categories.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_check.h"
#include "foundation/logging/logger.h"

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

namespace {

using osr::foundation::data::Database;
using osr::foundation::data::DatabaseError;
using osr::foundation::data::DatabaseFailure;
using osr::foundation::data::DatabaseModifier;

auto logger()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

// What the start reads before the window, which the checks at open do not: the count of the
// documents, which reads the whole index of them, and the applications that wrote the database.
// Damage they meet is found at open too. They read before anything writes into the file.
std::optional<std::string> damage_met_counting(DataFolder const& folder)
{
    auto const& name = folder.database_name();
    try {
        auto const database = Database::open_read_only(name, folder.directory());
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
// the start's reads before the window do. The note, beside the database's folder (which holds the
// database's own files only), stays until the carry from it is marked (set_aside).
std::optional<std::string> damage(DataFolder const& folder)
{
    auto const note = folder.damage_note();
    if (auto const reason = read_note(note)) {
        std::error_code error;
        if (std::filesystem::exists(folder.database(), error))
            return "an earlier run found it damaged: " + printable(reason->substr(0, note_size_limit));
        // Nothing is left to set aside.
        std::filesystem::remove(note, error);
    }
    auto const check = osr::foundation::data::check_database_at_open(folder.database_name(), folder.directory());
    if (check.state == osr::foundation::data::DatabaseCheck::Damaged)
        return check.reason;
    if (check.state == osr::foundation::data::DatabaseCheck::Sound)
        return damage_met_counting(folder);
    return std::nullopt;
}

// Moves the damaged folder aside as it is: a rename keeps every byte and writes nothing. The carry
// into a new database is marked first, naming where the folder goes, so that a kill at any point
// from here on leaves what the next start finishes (unfinished_carry).
std::filesystem::path set_aside(DataFolder const& folder)
{
    auto const time = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
    auto target = folder.kept_folder(time);
    for (int attempt = 2; std::filesystem::exists(target); ++attempt)
        target = folder.kept_folder(time, attempt);
    mark_carry(folder, target);
    remove_note(folder.damage_note());
    std::filesystem::rename(folder.database(), target);
    sync_folder(folder.directory());
    return target;
}

// The kept folder of a carry an earlier start marked and did not end (it was killed, or the power
// went), its damaged folder moved there if the kill came before the move.
std::optional<std::filesystem::path> unfinished_carry(DataFolder const& folder)
{
    auto const kept = marked_carry(folder);
    if (!kept)
        return std::nullopt;
    std::error_code error;
    if (!std::filesystem::exists(*kept, error)) {
        if (!std::filesystem::exists(folder.database(), error)) {
            clear_carry_mark(folder);
            return std::nullopt;
        }
        std::filesystem::rename(folder.database(), *kept);
        sync_folder(folder.directory());
    }
    remove_note(folder.damage_note());
    logger()->error("The carry of the documents of the damaged database '{}' into a new one was not finished; it is "
                    "finished now from '{}'",
                    folder.database_name(), kept->string());
    return kept;
}

// The files SQLite keeps beside the database's file while it is open that are not there yet.
std::vector<std::filesystem::path> companions_to_come(DataFolder const& folder)
{
    std::vector<std::filesystem::path> absent;
    for (auto const* suffix : {"-wal", "-shm"}) {
        auto path = folder.database() / "db.sqlite3";
        path += suffix;
        std::error_code error;
        if (!std::filesystem::exists(path, error) && !error)
            absent.push_back(std::move(path));
    }
    return absent;
}

// The database as it is; nothing, with why in `damage`, when opening it met a damaged page. The
// files such an open made beside the file go again, so that the folder is set aside as it was found.
std::shared_ptr<Database> open_unless_damaged(DataFolder const& folder, DatabaseModifier const& modifier,
                                              std::optional<std::string>& damage)
{
    auto const made_by_the_open = companions_to_come(folder);
    try {
        return std::make_shared<Database>(folder.database_name(), modifier, folder.directory());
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
void carry_into_new(DataFolder const& folder, OpenedDatabase& opened, CarryProgress const& progress)
{
    opened.carried =
        carry_readable_documents(folder.database_name(), opened.damaged_kept_at, *opened.database, progress);
    keep_carry_notice(folder, {opened.damaged_kept_at, opened.carried});
    if (opened.carried.waiting_for_room > 0)
        logger()->error("The disk filled while the documents of the damaged database were carried; a later start "
                        "carries the rest once there is room");
    else
        clear_carry_mark(folder);
    // A sound database's count is logged as it is checked at open; a new one's once it holds what
    // was carried.
    opened.database->print_stats();
}

void tell_unseen_carry_again(DataFolder const& folder, OpenedDatabase& opened)
{
    auto told = unseen_carry_notice(folder);
    if (!told)
        return;
    opened.damaged_kept_at = std::move(told->kept);
    opened.carried = told->carried;
    opened.told_again = true;
}

} // namespace

std::expected<std::optional<DatabaseLock>, std::string> lock_data_folder(DataFolder const& folder)
{
    try {
        return DatabaseLock::take(folder.directory());
    } catch (std::exception const& error) {
        logger()->critical("The data folder '{}' cannot be locked: {}", folder.directory().string(), error.what());
        return std::unexpected(cannot_open_text(osr::foundation::data::failure_of(error), folder.directory()));
    }
}

std::expected<OpenedDatabase, std::string>
open_application_database(DataFolder const& folder, DatabaseModifier const& modifier, CarryProgress const& progress)
{
    auto const& name = folder.database_name();
    auto const& directory = folder.directory();
    try {
        OpenedDatabase opened;
        remove_scratch_copies(folder);
        std::optional<std::string> reason;
        if (auto kept = unfinished_carry(folder)) {
            opened.damaged_kept_at = std::move(*kept);
        } else {
            reason = damage(folder);
            if (!reason)
                opened.database = open_unless_damaged(folder, modifier, reason);
        }
        if (reason) {
            opened.damaged_kept_at = set_aside(folder);
            logger()->error("The database '{}' in '{}' is damaged; it was moved to '{}' unchanged and a new one "
                            "is started",
                            name, directory.string(), opened.damaged_kept_at.string());
            logger()->error("The database was found damaged because {}", *reason);
        }
        if (!opened.database)
            opened.database = std::make_shared<Database>(name, modifier, directory);
        if (!opened.damaged_kept_at.empty())
            carry_into_new(folder, opened, progress);
        else
            tell_unseen_carry_again(folder, opened);
        return opened;
    } catch (std::exception const& error) {
        logger()->critical("The database '{}' in '{}' cannot be opened: {}", name, directory.string(), error.what());
        return std::unexpected(cannot_open_text(osr::foundation::data::failure_of(error), directory));
    }
}

void note_damage_found(DataFolder const& folder, std::string const& reason)
{
    logger()->error("The database '{}' in '{}' failed the check of its pages ({}); it is moved aside unchanged at the "
                    "next start",
                    folder.database_name(), folder.directory().string(), reason);
    try {
        write_note(folder.damage_note(), reason.substr(0, note_size_limit));
    } catch (std::exception const& error) {
        logger()->error("Could not note the damage beside the database ({}): the next start checks it again",
                        error.what());
    }
}

} // namespace data::database

#include "data/database/database_migration.h"

#include "log/log_categories.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_check.h"
#include "foundation/data/database/stored_collections.h"
#include "foundation/data/database/database_migration_spec.h"
#include "foundation/data/database/database_migrator.h"
#include "foundation/logging/logger.h"
#include "foundation/util/data_location.h"

#include <QObject>
#include <QString>

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace data::database {

namespace fs = std::filesystem;
using osr::foundation::data::Database;
using osr::foundation::data::DatabaseMigrationSpec;
using osr::foundation::data::DatabaseMigrator;

namespace {

auto log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

// The migrator belongs to its finished handler: it goes with the handler's connection when that
// goes before the end (its context object was destroyed), and after the end with deleteLater.
class MigratorOwner {
public:
    explicit MigratorOwner(std::unique_ptr<DatabaseMigrator> migrator) : migrator_(std::move(migrator)) {}
    [[nodiscard]] DatabaseMigrator* get() const { return migrator_.get(); }
    void release_later()
    {
        if (migrator_)
            migrator_.release()->deleteLater();
    }

private:
    std::unique_ptr<DatabaseMigrator> migrator_;
};

// Only read: the source may be on read-only media or belong to someone else, and an import
// leaves it as it was.
std::shared_ptr<Database> open_source(fs::path const& path)
{
    return Database::open_read_only(path.stem().string(), path.parent_path());
}

void migrate(QObject* context, MigrationProgress const& progress,
             std::shared_ptr<Database> const& database, fs::path const& source_path,
             std::vector<DatabaseMigrationSpec> specs, std::string key, detail::MigrationEnded ended = {})
{
    auto migrator = std::make_unique<DatabaseMigrator>(database, open_source(source_path), std::move(specs),
                                                       std::move(key), nullptr);
    detail::start_migration(context, progress, database, std::move(migrator), std::move(ended));
}

DatabaseImport::Failure import_failure(osr::foundation::data::DatabaseFailure failure)
{
    using osr::foundation::data::DatabaseFailure;
    switch (failure) {
    case DatabaseFailure::Damaged:
        return DatabaseImport::Failure::Damaged;
    case DatabaseFailure::DiskFull:
        return DatabaseImport::Failure::DiskFull;
    case DatabaseFailure::NoPermission:
        return DatabaseImport::Failure::NoPermission;
    case DatabaseFailure::ForeignLayout:
        return DatabaseImport::Failure::ForeignLayout;
    case DatabaseFailure::Other:
        break;
    }
    return DatabaseImport::Failure::Other;
}

// Why the checks at open find the database at `source` damaged; nothing when they do not. They
// read it without writing anything, at a cost that does not grow with it.
std::optional<std::string> damage_found(fs::path const& source)
{
    auto const check = osr::foundation::data::check_database_at_open(source.stem().string(), source.parent_path());
    if (check.state == osr::foundation::data::DatabaseCheck::Damaged)
        return check.reason;
    return std::nullopt;
}

// A folder named with a separator at its end ("other.cblite2/", as a shell completes it) is the
// folder itself: the database is named by its last real component.
fs::path without_trailing_separators(fs::path path)
{
    while (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

// The folder a database opened on `path` lives in: "<parent>/<stem>.cblite2", for the database
// named by the path's stem in the path's folder.
fs::path database_folder_of(fs::path const& path)
{
    return path.parent_path() / (path.stem().string() + ".cblite2");
}

bool is_own_database(fs::path const& path, DataFolder const& own)
{
    std::error_code error;
    return fs::equivalent(database_folder_of(path), own.database(), error);
}

// On the window's thread: a count that fails is only logged. A damaged page the migration's
// writes did not meet is for the check of every page to find.
void log_count(Database const& database)
{
    try {
        database.print_stats();
    } catch (std::exception const& error) {
        log()->error("The documents of the database could not be counted after the migration: {}", error.what());
    }
}

} // namespace

namespace detail {

void start_migration(QObject* context, MigrationProgress const& progress,
                     std::shared_ptr<Database> const& database, std::unique_ptr<DatabaseMigrator> migrator,
                     MigrationEnded ended)
{
    auto const owner = std::make_shared<MigratorOwner>(std::move(migrator));
    auto const connection = QObject::connect(
        owner->get(), &DatabaseMigrator::finished, context,
        [owner, database, end = progress.end, ended = std::move(ended)] {
            end();
            log_count(*database);
            if (ended)
                ended(owner->get()->failure());
            owner->release_later();
        });
    progress.begin();
    try {
        owner->get()->start();
    } catch (...) {
        progress.end();
        QObject::disconnect(connection);
        throw;
    }
}

} // namespace detail

void legacy_plq_db_migration(QObject* context, MigrationProgress const& progress,
                             std::shared_ptr<Database> const& database, std::string const& maker)
{
    // From the base folder, so that looking leaves no empty folder of the old application behind.
    auto const path = osr::foundation::util::data_location({}) / (maker + "/Pelquin") / "plq_db.cblite2";
    std::error_code error;
    if (!fs::exists(fs::status(path, error)))
        return;
    try {
        migrate(context, progress, database, path, {{"protocol", "plq"}, {"assay", "plq"}},
                "plq_last_user_modified_watermark");
    } catch (std::exception const& e) {
        log()->error("Could not open Plq database for migration: {}", e.what());
    }
}

void import_database_from_path(QObject* context, MigrationProgress const& progress,
                               std::shared_ptr<Database> const& database, DataFolder const& own, QString const& path,
                               ImportTold const& told)
{
    if (path.isEmpty())
        return;
    auto const tell = [&told](DatabaseImport const& outcome) {
        if (told)
            told(outcome);
    };
    auto const bytes = path.toUtf8();
    auto const source = without_trailing_separators(fs::path(bytes.toStdString()));
    std::error_code error;
    if (!fs::exists(fs::status(source, error))) {
        log()->error("Database import path does not exist: {}", bytes.toStdString());
        tell({.failure = DatabaseImport::Failure::Missing});
        return;
    }
    if (is_own_database(source, own)) {
        log()->error("Refusing to import the application's own database: {}", bytes.toStdString());
        tell({.failure = DatabaseImport::Failure::OwnDatabase});
        return;
    }
    try {
        if (auto const damage = damage_found(source)) {
            log()->error("Could not import database from {}: it is damaged: {}", bytes.toStdString(), *damage);
            tell({.failure = DatabaseImport::Failure::Damaged});
            return;
        }
        std::vector<DatabaseMigrationSpec> specs;
        for (auto const& collection : osr::foundation::data::stored_collections())
            specs.push_back({collection.scope, collection.type});
        migrate(context, progress, database, source, std::move(specs), {},
                [told](std::optional<osr::foundation::data::DatabaseFailure> failure) {
                    if (told)
                        told({.failure = failure ? std::optional(import_failure(*failure)) : std::nullopt,
                              .begun = true});
                });
    } catch (std::exception const& e) {
        log()->error("Could not import database from {}: {}", bytes.toStdString(), e.what());
        tell({.failure = import_failure(osr::foundation::data::failure_of(e))});
    }
}

} // namespace data::database

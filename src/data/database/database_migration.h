#pragma once

#include "data/database/data_folder.h"

#include "foundation/data/database/database_error.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QObject;
class QString;

namespace osr::foundation::data {
class Database;
class DatabaseMigrator;
} // namespace osr::foundation::data

namespace data::database {

// What a migration tells while it runs: `begin` as it starts, `end` once it has ended (also when it
// could not start). Migrations may overlap; start-up connects both to the application's count of
// running migrations.
struct MigrationProgress {
    std::function<void()> begin;
    std::function<void()> end;
};

// Copies the protocols and results of the older single-cuvette application's database
// ("<maker>/Pelquin/plq_db.cblite2" in the data location) into `database`, at every start while it
// exists. Returns at once; `progress` hears when the copy begins and ends.
void legacy_plq_db_migration(QObject* context, MigrationProgress const& progress,
                             std::shared_ptr<osr::foundation::data::Database> const& database,
                             std::string const& maker);

// What became of an import of another database.
struct DatabaseImport {
    enum class Failure {
        // Nothing is at the path, or no database.
        Missing,
        // The path names the application's own database.
        OwnDatabase,
        Damaged,
        // The disk of the application's database is full.
        DiskFull,
        NoPermission,
        // It belongs to another program or to a newer version.
        ForeignLayout,
        Other,
    };
    // Nothing when every collection was copied.
    std::optional<Failure> failure;
    // Whether the copy had begun when it failed: what it copied before stays.
    bool begun = false;
    friend bool operator==(DatabaseImport const&, DatabaseImport const&) = default;
};
using ImportTold = std::function<void(DatabaseImport const&)>;

// Copies every document collection of the application from the database at `path` (given with
// "import-database"; empty when not given) into `database`, that of the data folder `own`. The path
// is only ever opened as a database; the application's own database is refused, and one the checks
// at open find damaged is not read. Returns at once, as above; `told`, when given, hears on the
// thread of `context` what became of the import, once: at once when it never began, else when the
// copy ended.
void import_database_from_path(QObject* context, MigrationProgress const& progress,
                               std::shared_ptr<osr::foundation::data::Database> const& database, DataFolder const& own,
                               QString const& path, ImportTold const& told = {});

namespace detail {
// What failed a migration that ended (DatabaseMigrator::failure); nothing when every collection was
// copied.
using MigrationEnded = std::function<void(std::optional<osr::foundation::data::DatabaseFailure> failure)>;

// Starts `migrator` (made on `database` as its target); `context` carries its finished handler,
// which tells `progress` the end, prints the database's statistics, tells `ended` and lets the
// migrator go. When start fails `progress` hears the end at once, the migrator goes and the
// exception goes on.
void start_migration(QObject* context, MigrationProgress const& progress,
                     std::shared_ptr<osr::foundation::data::Database> const& database,
                     std::unique_ptr<osr::foundation::data::DatabaseMigrator> migrator, MigrationEnded ended = {});
} // namespace detail

} // namespace data::database

#pragma once

#include <memory>
#include <string>

class AppController;
class QObject;
class QString;

namespace osr::foundation::data {
class Database;
class DatabaseMigrator;
} // namespace osr::foundation::data

namespace data::database {

// Copies the protocols and results of the older single-cuvette application's database
// ("<maker>/Pelquin/plq_db.cblite2" in the data location) into `database`, at every start while it
// exists. Returns at once; `app_controller` reports the database as migrating until the copy ends.
void legacy_plq_db_migration(QObject* context, std::shared_ptr<AppController> const& app_controller,
                             std::shared_ptr<osr::foundation::data::Database> const& database,
                             std::string const& maker);

// Copies every document collection of the application from the database at `path` (given with
// "import-database"; empty when not given) into `database`. The path is only ever opened as a
// database; the application's own database is refused. Returns at once, as above.
void import_database_from_path(QObject* context, std::shared_ptr<AppController> const& app_controller,
                               std::shared_ptr<osr::foundation::data::Database> const& database,
                               QString const& path);

namespace detail {
// Starts `migrator` (made on `database` as its target); `context` carries its finished handler,
// which lowers the migrating count, prints the database's statistics and lets the migrator go.
// When start fails the count is lowered again, the migrator goes and the exception goes on.
void start_migration(QObject* context, std::shared_ptr<AppController> const& app_controller,
                     std::shared_ptr<osr::foundation::data::Database> const& database,
                     std::unique_ptr<osr::foundation::data::DatabaseMigrator> migrator);
} // namespace detail

} // namespace data::database

#pragma once

// A damaged database as the user meets it: a start that moved one aside says what it carried into
// the new one and where the old one is kept, and the check of every page, once the lists are
// loaded, stops writing into a database it finds damaged and says so.

#include <memory>

namespace controllers {
class AppController;
}

namespace data::database {
class IntegrityCheck;
struct OpenedDatabase;
} // namespace data::database

namespace osr::foundation::data {
class Database;
class DataManagerRegistry;
} // namespace osr::foundation::data

namespace frame {

// Tells the user once that the run started with a new database, with how many documents it
// carried over, and where the damaged one is.
void tell_database_set_aside(data::database::OpenedDatabase const& opened, controllers::AppController& app);

// The check of every page of the application's database. It reads the whole database: it starts once
// the lists are loaded, so that it shares neither the start nor the loads' reading. Damage found
// holds both registries' writes and is told to `app`; all of them outlive the check.
std::unique_ptr<data::database::IntegrityCheck>
check_pages_once_loaded(osr::foundation::data::Database const& database,
                        osr::foundation::data::DataManagerRegistry const& protocols,
                        osr::foundation::data::DataManagerRegistry const& assays, controllers::AppController& app);

} // namespace frame

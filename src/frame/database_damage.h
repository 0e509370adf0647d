#pragma once

// A damaged database as the user meets it: a start that moved one aside says what it carried into
// the new one and where the old one is kept, the check of every page, once the lists are loaded,
// stops writing into a database it finds damaged and says so, and a database that cannot be opened
// at all is told in a window of its own before the run ends (start_failure_window.h).

#include "data/database/carry_over.h"
#include "data/database/data_folder.h"
#include "frame/start_failure_window.h"

#include <QString>

#include <expected>
#include <memory>
#include <string>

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

// What data::database::open_application_database gives: the database, or why it cannot be opened.
using DatabaseOpening = std::expected<data::database::OpenedDatabase, std::string>;

// The database of the data folder `folder` for the run (data::database::open_application_database),
// `progress` told how far a carry is.
DatabaseOpening open_database(data::database::DataFolder const& folder,
                              data::database::CarryProgress const& progress = {});

// A database that could not be opened is told on stderr and through `show`, and the result is then
// the process's exit code.
std::expected<data::database::OpenedDatabase, int> opened_or_tell(DatabaseOpening opening, ShowStartFailure const& show);

// Both, one after the other.
std::expected<data::database::OpenedDatabase, int> open_database_or_tell(data::database::DataFolder const& folder,
                                                                         ShowStartFailure const& show);

// Tells the user that the run started with a new database, with how many documents it carried
// over, and where the damaged one is: once the user has seen it (closed it, or ended the run from
// the window: data::database::forget_carry_notice), the next start over the data folder `folder` no
// longer tells it.
void tell_database_set_aside(data::database::OpenedDatabase const& opened, controllers::AppController& app,
                             data::database::DataFolder const& folder);

// The check of every page of the database of `folder`. It reads the whole database: it starts once
// the lists are loaded, so that it shares neither the start nor the loads' reading. Damage found
// holds both registries' writes and is told to `app`; all of them outlive the check.
std::unique_ptr<data::database::IntegrityCheck>
check_pages_once_loaded(data::database::DataFolder const& folder, osr::foundation::data::Database const& database,
                        osr::foundation::data::DataManagerRegistry const& protocols,
                        osr::foundation::data::DataManagerRegistry const& assays, controllers::AppController& app);

} // namespace frame

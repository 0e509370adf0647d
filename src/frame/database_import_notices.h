#pragma once

// A database an import did not take whole, as the window tells it: which database, and why. The
// run's own "--import-database" and a later start's are told alike; a later start prints the same
// reason.

#include "controllers/app_notification.h"
#include "data/database/database_migration.h"

#include <QString>

#include <functional>

namespace controllers {
class AppController;
}

namespace frame {

// Why an import did not take the database whole, in the user's words.
QString import_failure_reason(data::database::DatabaseImport const& outcome);

// The error notification of an import of the database at `path` that did not take it whole.
controllers::AppNotification import_failure_notification(QString const& path,
                                                         data::database::DatabaseImport const& outcome);

// What became of an import, with the reason the window shows; empty when it took the database whole.
using ImportShown = std::function<void(data::database::DatabaseImport const& outcome, QString const& reason)>;

// What an import of the database at `path` tells: one that did not take it whole shows its
// notification in `app`'s window; then `shown` hears of it. `app` outlives the import.
data::database::ImportTold show_import_failures(controllers::AppController& app, QString const& path,
                                                ImportShown shown = {});

} // namespace frame

#include "frame/database_import_notices.h"

#include "controllers/app_controller.h"

#include "highlight/qml/user_text.h"

#include <utility>

namespace frame {

QString import_failure_reason(data::database::DatabaseImport const& outcome)
{
    using Failure = data::database::DatabaseImport::Failure;
    if (!outcome.failure)
        return {};
    switch (*outcome.failure) {
    case Failure::Missing:
        //% "There is no database there."
        return qtTrId("database-import-missing");
    case Failure::OwnDatabase:
        //% "It is Kivo's own database."
        return qtTrId("database-import-own");
    case Failure::Damaged:
        //% "The database is damaged; the log names what could not be read."
        return qtTrId("database-import-damaged");
    case Failure::DiskFull:
        //% "The disk is full. Free some space on it, then import the database again."
        return qtTrId("database-import-disk-full");
    case Failure::NoPermission:
        //% "Kivo may not read it. Ask whoever looks after this computer for access to it."
        return qtTrId("database-import-no-permission");
    case Failure::ForeignLayout:
        //% "It is no Kivo database, or one of a newer version of Kivo."
        return qtTrId("database-import-foreign");
    case Failure::Other:
        break;
    }
    //% "The log names the reason."
    return qtTrId("database-import-other");
}

controllers::AppNotification import_failure_notification(QString const& path,
                                                         data::database::DatabaseImport const& outcome)
{
    // The path set apart as every page shows a name, so that one with a direction override
    // reorders nothing around it.
    auto const shown = osr::highlight::qml::shown_user_text(path);
    controllers::AppNotification notification{.extended_message = import_failure_reason(outcome),
                                               .type = controllers::AppNotification::Type::Error};
    if (outcome.begun)
        //% "Not every document of the database '%1' was imported."
        notification.message = qtTrId("notification-database-partly-imported").arg(shown);
    else
        //% "The documents of the database '%1' were not imported."
        notification.message = qtTrId("notification-database-not-imported").arg(shown);
    return notification;
}

data::database::ImportTold show_import_failures(controllers::AppController& app, QString const& path, ImportShown shown)
{
    return [&app, path, shown = std::move(shown)](data::database::DatabaseImport const& outcome) {
        if (outcome.failure)
            app.add_notification(import_failure_notification(path, outcome));
        if (shown)
            shown(outcome, import_failure_reason(outcome));
    };
}

} // namespace frame

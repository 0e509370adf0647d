#include "frame/database_damage.h"

#include "controllers/app_controller.h"
#include "data/database/application_database.h"
#include "data/database/carry_notice.h"
#include "data/database/integrity_check.h"

#include "log/identity.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_modifier.h"
#include "foundation/data/registry/data_manager_registry.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <limits>

namespace frame {

namespace {

using controllers::AppController;
using controllers::AppNotification;
using osr::foundation::data::Database;
using osr::foundation::data::DataManagerRegistry;

// Qt's plural forms count in int.
int count_of(std::size_t count)
{
    return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

// Closing it, as a run ended from its window does, tells that the user has seen it: until then each
// start tells it again (data::database::forget_carry_notice).
QString const carry_notice_id = QStringLiteral("database-damaged");

// What a full disk kept out of the new database, which a later start carries.
QString waiting_text(data::database::CarriedOver const& carried)
{
    if (carried.waiting_for_room == 0)
        return {};
    //% "The disk is full: %n documents of the damaged database are not in the new one yet. Free some space on the disk, and Kivo carries them over when it next starts."
    return qtTrId("database-damaged-disk-full", count_of(carried.waiting_for_room));
}

// What could not be read, counted exactly or at least.
QString left_behind_text(data::database::CarriedOver const& carried)
{
    if (carried.left_behind == 0)
        return {};
    if (carried.uncounted)
        //% "At least %n documents could not be read: they are only in the damaged database, and the log names those it could find."
        return qtTrId("database-damaged-at-least-documents-left-behind", count_of(carried.left_behind));
    //% "%n documents could not be read: they are only in the damaged database, and the log names them."
    return qtTrId("database-damaged-documents-left-behind", count_of(carried.left_behind));
}

// What was carried as the damaged file holds it, though it cannot tell whether that is the last save.
QString possibly_older_text(data::database::CarriedOver const& carried)
{
    if (carried.possibly_older == 0)
        return {};
    //% "%n documents may not be as they were last saved: the damaged database cannot tell, and the log names them."
    return qtTrId("database-damaged-documents-possibly-older", count_of(carried.possibly_older));
}

// Where the damaged database is kept; that some documents remain there only when damage may have
// hidden documents that no count holds.
QString kept_at_text(data::database::CarriedOver const& carried, QString const& kept_at)
{
    if (carried.uncounted && carried.left_behind == 0)
        //% "Some documents could not be read: they remain in the damaged database, kept unchanged in %1."
        return qtTrId("database-damaged-some-documents-kept-at").arg(kept_at);
    //% "The damaged database is kept unchanged in %1."
    return qtTrId("database-damaged-kept-at").arg(kept_at);
}

// The documents that could still be read are in the new database; those that could not are only
// in the kept one, which is named once.
AppNotification damaged_database_notification(data::database::OpenedDatabase const& opened)
{
    auto const& carried = opened.carried;
    AppNotification notification;
    if (carried.documents > 0)
        //% "Kivo's database was damaged. Kivo started a new one with the %n documents it could read."
        notification.message = qtTrId("database-damaged-documents-carried", count_of(carried.documents));
    else
        //% "Kivo's database was damaged. Kivo started a new one."
        notification.message = qtTrId("database-damaged-set-aside");
    QStringList extended{waiting_text(carried), left_behind_text(carried), possibly_older_text(carried),
                         kept_at_text(carried, QString::fromStdString(opened.damaged_kept_at.string()))};
    extended.removeAll(QString());
    notification.extended_message = extended.join(QLatin1Char(' '));
    notification.id = carry_notice_id;
    notification.type = AppNotification::Type::Warning;
    return notification;
}

// Found by the check of every page while the application runs: the documents the lists could
// read are listed, and the user can keep what they need before the next start moves the database
// aside. Those that lie on damaged pages are counted; the log names them.
AppNotification damage_found_notification(std::size_t left_out)
{
    AppNotification notification;
    //% "Kivo found damage in its database. Changes are no longer saved."
    notification.message = qtTrId("database-damage-found");
    //% "Export the documents you need, then quit Kivo: at its next start it keeps the damaged database unchanged and starts a new one."
    notification.extended_message = qtTrId("database-damage-found-detail");
    if (left_out > 0)
        notification.extended_message.prepend(
            //% "%n documents lie on damaged pages and could not be read: they are not listed, and the log names them."
            qtTrId("database-damage-documents-left-out", count_of(left_out)) + QLatin1Char(' '));
    notification.type = AppNotification::Type::Error;
    return notification;
}

// The documents the lists' reads left out for damage, in every collection.
std::size_t documents_left_out(Database const& database)
{
    std::size_t count = 0;
    for (auto const& met : database.damage_met())
        count += met.left_out.size();
    return count;
}

// Nothing more is written into a database found damaged: what waits is not saved, and the next
// start moves the database aside as it is.
void on_pages_checked(osr::foundation::data::DatabaseCheckResult const& result, Database const& database,
                      DataManagerRegistry const& protocols, DataManagerRegistry const& assays, AppController& app)
{
    if (result.state != osr::foundation::data::DatabaseCheck::Damaged)
        return;
    protocols.hold_writes();
    assays.hold_writes();
    app.add_notification(damage_found_notification(documents_left_out(database)));
}

} // namespace

DatabaseOpening open_database(data::database::DataFolder const& folder, data::database::CarryProgress const& progress)
{
    return data::database::open_application_database(
        folder,
        osr::foundation::data::DatabaseModifier{std::string(identity::application), std::string(identity::version)},
        progress);
}

std::expected<data::database::OpenedDatabase, int> opened_or_tell(DatabaseOpening opening, ShowStartFailure const& show)
{
    if (opening)
        return std::move(*opening);
    std::cerr << opening.error() << '\n';
    show(QString::fromStdString(opening.error()));
    return std::unexpected(1);
}

std::expected<data::database::OpenedDatabase, int> open_database_or_tell(data::database::DataFolder const& folder,
                                                                         ShowStartFailure const& show)
{
    return opened_or_tell(open_database(folder), show);
}

void tell_database_set_aside(data::database::OpenedDatabase const& opened, AppController& app,
                             data::database::DataFolder const& folder)
{
    if (opened.damaged_kept_at.empty())
        return;
    app.add_notification(damaged_database_notification(opened));
    QObject::connect(&app, &AppController::notification_closed_by_id, &app, [folder](QString const& id) {
        if (id == carry_notice_id)
            data::database::forget_carry_notice(folder);
    });
}

std::unique_ptr<data::database::IntegrityCheck> check_pages_once_loaded(data::database::DataFolder const& folder,
                                                                        Database const& database,
                                                                        DataManagerRegistry const& protocols,
                                                                        DataManagerRegistry const& assays,
                                                                        AppController& app)
{
    auto check = std::make_unique<data::database::IntegrityCheck>(
        folder, [&database, &protocols, &assays, &app](auto const& result) {
            on_pages_checked(result, database, protocols, assays, app);
        });
    auto const start_once_loaded = [&protocols, &assays, &check = *check] {
        if (!protocols.loading() && !assays.loading())
            check.start();
    };
    for (auto const* registry : {&protocols, &assays})
        QObject::connect(registry, &DataManagerRegistry::loading_changed, check.get(), start_once_loaded);
    start_once_loaded();
    return check;
}

} // namespace frame

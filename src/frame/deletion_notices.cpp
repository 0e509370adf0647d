#include "frame/deletion_notices.h"

#include "controllers/app_controller.h"
#include "controllers/protocol/protocol_controller.h"
#include "controllers/result/result_controller.h"

#include "highlight/qml/user_text.h"

namespace frame {

namespace {

// The name set apart as every page shows a name, so that one with a direction override reorders
// nothing around it.
QString shown_name(QString const& name, char const* untitled_id)
{
    return osr::highlight::qml::shown_user_text(name.isEmpty() ? qtTrId(untitled_id) : name);
}

controllers::AppNotification not_deleted(QString message)
{
    return {
        .message = std::move(message),
        //% "Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored."
        .extended_message = qtTrId("notification-not-deleted-detail"),
        .id = {},
        .type = controllers::AppNotification::Type::Error,
    };
}

} // namespace

controllers::AppNotification protocol_not_deleted_notification(QString const& name)
{
    //% "The protocol '%1' was not deleted."
    return not_deleted(qtTrId("notification-protocol-not-deleted").arg(shown_name(name, "untitled-protocol-name")));
}

controllers::AppNotification result_not_deleted_notification(QString const& name)
{
    //% "The result '%1' was not deleted."
    return not_deleted(qtTrId("notification-result-not-deleted").arg(shown_name(name, "untitled-result-name")));
}

void show_failed_deletions(controllers::protocol::ProtocolController& protocols,
                         controllers::result::ResultController& results, controllers::AppController& app)
{
    QObject::connect(&protocols, &controllers::protocol::ProtocolController::protocol_not_deleted, &app,
                     [&app](QString const& name) { app.add_notification(protocol_not_deleted_notification(name)); });
    QObject::connect(&results, &controllers::result::ResultController::assay_not_deleted, &app,
                     [&app](QString const& name) { app.add_notification(result_not_deleted_notification(name)); });
}

} // namespace frame

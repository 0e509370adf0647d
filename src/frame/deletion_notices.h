#pragma once

// A delete the user asked for that found nothing to remove, as the window tells it: the page has
// closed the document's details, so without a word the user would take it for deleted.

#include "controllers/app_notification.h"

#include <QString>

namespace controllers {
class AppController;
}
namespace controllers::protocol {
class ProtocolController;
}
namespace controllers::result {
class ResultController;
}

namespace frame {

// The error notifications that the protocol or the result named `name` (empty: an untitled one)
// was not deleted.
controllers::AppNotification protocol_not_deleted_notification(QString const& name);
controllers::AppNotification result_not_deleted_notification(QString const& name);

// Shows either controller's delete that found nothing as its notification.
void show_failed_deletions(controllers::protocol::ProtocolController& protocols,
                         controllers::result::ResultController& results, controllers::AppController& app);

} // namespace frame

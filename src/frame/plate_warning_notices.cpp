/*
 * Joins service and application by three connections: requests to show or close go one way,
 * closings by id come back.
 */
#include "frame/plate_warning_notices.h"

#include "controllers/app_controller.h"
#include "readout/plate_warning_service.h"

namespace frame {

void show_plate_warnings(readout::PlateWarningService& service, controllers::AppController& app)
{
    using controllers::AppController;
    using readout::PlateWarningService;
    QObject::connect(&service, &PlateWarningService::notification_requested, &app, &AppController::add_warning);
    // The lambda supplies the second argument, which the signal lacks; with the application as
    // context, it is not called after the application is gone.
    QObject::connect(&service, &PlateWarningService::notification_close_requested, &app,
                     [&app](QString const& id) { app.close_notification_by_id(id, false); });
    QObject::connect(&app, &AppController::notification_closed_by_id, &service,
                     &PlateWarningService::on_notification_dismissed);
}

} // namespace frame

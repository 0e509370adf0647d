/*
 * Wraps the app controller in two callbacks that each hold a shared pointer, so it lives as long
 * as either does.
 */
#include "frame/migration_progress.h"

#include "controllers/app_controller.h"

namespace frame {

data::database::MigrationProgress migration_progress(std::shared_ptr<controllers::AppController> const& app_controller)
{
    return {
        .begin = [app_controller] { app_controller->begin_database_migration(); },
        .end = [app_controller] { app_controller->end_database_migration(); },
    };
}

} // namespace frame

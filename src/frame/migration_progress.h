#pragma once

#include "data/database/database_migration.h"

#include <memory>

namespace controllers {
class AppController;
}

namespace frame {

// The begin and end of every database migration as the app controller's count of running ones.
data::database::MigrationProgress migration_progress(std::shared_ptr<controllers::AppController> const& app_controller);

} // namespace frame

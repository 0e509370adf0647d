/*
 * Keeps a count of running migrations and signals only when it leaves zero or returns to it.
 */
#include "app_controller.h"

namespace detail {

struct AppControllerPrivate {
    int running_migrations = 0;
};

} // namespace detail

AppController::AppController()
    : d_(std::make_unique<detail::AppControllerPrivate>())
{
}

AppController::~AppController() = default;

bool AppController::database_migrating() const
{
    return d_->running_migrations > 0;
}

void AppController::begin_database_migration()
{
    if (++d_->running_migrations == 1)
        Q_EMIT database_migrating_changed();
}

void AppController::end_database_migration()
{
    // Were the count to drop to -1, the next begin would reach 0, not 1, and signal nothing.
    if (d_->running_migrations == 0)
        return;
    if (--d_->running_migrations == 0)
        Q_EMIT database_migrating_changed();
}

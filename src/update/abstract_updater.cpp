/*
 * Keeps the status of an update service: the three handlers for its answers all end in setStatus,
 * which stores the value and signals it to listeners.
 */
#include "update/abstract_updater.h"

#include "log/log_categories.h"

#include "foundation/logging/logger.h"

namespace update {

AbstractUpdater::AbstractUpdater(QObject* parent)
    : QObject(parent)
{
}

AbstractUpdater::~AbstractUpdater() = default;

AbstractUpdater::UpdateStatus AbstractUpdater::status() const
{
    return status_;
}

void AbstractUpdater::setStatus(update::SoftwareUpdateHandler::UpdateStatus status)
{
    osr::foundation::logging::detail::logger(log_c_app())->debug("Update status changed to: {}", static_cast<int>(status));
    // An unchanged status is logged but not signalled, so listeners hear of real changes only.
    if (status == status_)
        return;
    // Stored before the signal, so that a directly connected slot calling status() already reads
    // the new value.
    status_ = status;
    Q_EMIT statusChanged(status);
}

void AbstractUpdater::refresh()
{
    refresh(false);
}

void AbstractUpdater::on_update_found()
{
    setStatus(SoftwareUpdateHandler::UpdateAvailable);
}

void AbstractUpdater::on_no_update_found()
{
    setStatus(SoftwareUpdateHandler::NoUpdateAvailable);
}

void AbstractUpdater::on_check_aborted(QString const& error)
{
    osr::foundation::logging::detail::logger(log_c_app())->error("The update check failed: {}", error.toStdString());
    setStatus(SoftwareUpdateHandler::Error);
}

} // namespace update

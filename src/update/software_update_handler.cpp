/*
 * Keeps no status of its own: reads and commands go straight to the updater, whose status changes
 * are relayed as this object's signal, so handlers sharing one updater report the same status.
 */
#include "update/software_update_handler.h"

#include "update/abstract_updater.h"
#include "update/platform_updater.h"

namespace update {

SoftwareUpdateHandler::SoftwareUpdateHandler(QObject* parent)
    : SoftwareUpdateHandler(platform_updater(), parent)
{
}

SoftwareUpdateHandler::SoftwareUpdateHandler(std::shared_ptr<AbstractUpdater> updater, QObject* parent)
    : QObject(parent)
    , updater_(std::move(updater))
{
    // The updater must not be null, here or in the forwarding methods, which dereference it
    // directly.
    connect(updater_.get(), &AbstractUpdater::statusChanged, this, &SoftwareUpdateHandler::statusChanged);
}

SoftwareUpdateHandler::~SoftwareUpdateHandler() = default;

SoftwareUpdateHandler::UpdateStatus SoftwareUpdateHandler::status() const
{
    return updater_->status();
}

void SoftwareUpdateHandler::refresh(bool silent)
{
    updater_->refresh(silent);
}

void SoftwareUpdateHandler::refresh()
{
    refresh(false);
}

void SoftwareUpdateHandler::execute()
{
    updater_->execute();
}

} // namespace update

/*
 * Answers a check without asking any service: refresh first reports a check in progress, and a
 * queued call then reports no update.
 */
#include "update/package_managed_updater.h"

#include "update/platform_updater.h"

namespace update {

std::shared_ptr<PackageManagedUpdater> PackageManagedUpdater::instance()
{
    static auto const updater = std::make_shared<PackageManagedUpdater>();
    return updater;
}

PackageManagedUpdater::PackageManagedUpdater(QObject* parent)
    : AbstractUpdater(parent)
{
}

PackageManagedUpdater::~PackageManagedUpdater() = default;

void PackageManagedUpdater::refresh(bool /*silent*/)
{
    setStatus(SoftwareUpdateHandler::CheckInProgress);
    // Queued so that refresh returns first; with this as context, Qt drops the call if the updater
    // is destroyed before.
    QMetaObject::invokeMethod(this, [this] { on_no_update_found(); }, Qt::QueuedConnection);
}

void PackageManagedUpdater::execute()
{
}

std::shared_ptr<AbstractUpdater> platform_updater()
{
    return PackageManagedUpdater::instance();
}

} // namespace update

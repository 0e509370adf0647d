/*
 * Routes readout events to the checker of the reader concerned and passes that checker's show and
 * hide signals on as notification requests. Checkers sit in a map keyed by the notification id, so
 * the id of a dismissed notification leads back to the checker that asked for it. A checker is
 * created on first use and goes when the reader's row leaves the device model.
 */
#include "readout/plate_warning_service.h"

#include "device/reader_types.h"
#include "devices/device.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"
#include "readout/plate_warning_checker.h"

namespace readout {

using osr::devices::Device;

namespace {

// Readers with a slot to watch whose type asks for it.
bool is_watched(Device const& device)
{
    if (!device.hasFeature(Device::DF_SlotStatus))
        return false;
    auto const* type = device::reader_type(device);
    return type != nullptr && type->watches_plate_slot;
}

} // namespace

PlateWarningService::PlateWarningService(std::shared_ptr<osr::foundation::device::DeviceManager> device_manager,
                                         QObject* parent)
    : QObject(parent)
    , device_manager_(std::move(device_manager))
{
    checkers_.max_load_factor(1.0F);
    if (device_manager_)
        connect(&device_manager_->device_model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &PlateWarningService::on_rows_about_to_be_removed);
}

// Defined here because destroying the map needs the complete PlateWarningChecker type, which the
// header only declares.
PlateWarningService::~PlateWarningService() = default;

void PlateWarningService::on_readout_started(Device& device)
{
    if (is_watched(device))
        checker_for(device)->clear_warning();
}

void PlateWarningService::on_readout_finished(Device& device)
{
    if (is_watched(device))
        checker_for(device)->start();
}

void PlateWarningService::on_notification_dismissed(QString const& id)
{
    if (auto* checker = find_checker(id))
        checker->stop_monitoring();
}

void PlateWarningService::on_device_removed(QString const& id)
{
    remove_checker(id);
    // Removing the checker emits no hide signal, so the close request is sent here, even when
    // there was no checker under the id.
    Q_EMIT notification_close_requested(id);
}

void PlateWarningService::remove_checker(QString const& id)
{
    auto const found = checkers_.find(id);
    if (found == checkers_.end())
        return;
    found->second->stop_monitoring();
    checkers_.erase(found);
}

PlateWarningChecker* PlateWarningService::find_checker(QString const& id) const
{
    auto const found = checkers_.find(id);
    return found == checkers_.end() ? nullptr : found->second.get();
}

PlateWarningChecker* PlateWarningService::checker_for(Device& device)
{
    auto const id = plate_warning_notification_id(device);
    if (auto* checker = find_checker(id))
        return checker;
    // The map owns the checker although it also has a parent: erasing the entry deletes it, and a
    // deleted QObject leaves its parent's child list, so it is not deleted twice.
    auto checker = std::make_unique<PlateWarningChecker>(device, this);
    connect(checker.get(), &PlateWarningChecker::show_warning, this, &PlateWarningService::notification_requested);
    connect(checker.get(), &PlateWarningChecker::hide_warning, this, &PlateWarningService::notification_close_requested);
    return checkers_.emplace(id, std::move(checker)).first->second.get();
}

void PlateWarningService::on_rows_about_to_be_removed(QModelIndex const& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // The signal comes while the rows still exist, so the id can still be computed from the
    // device. The range includes last: first 2 and last 3 cover two rows.
    auto const& model = device_manager_->device_model();
    for (int row = first; row <= last; ++row) {
        auto const* device = model.data(model.index(row, 0), osr::foundation::device::DeviceModel::DeviceRole)
                                 .value<Device*>();
        if (device)
            on_device_removed(plate_warning_notification_id(*device));
    }
}

} // namespace readout

/*
 * Decides when the user is reminded of a plate left in the slot. start() runs a one-shot delay;
 * its timeout arms the warning and asks the reader for its slot status, and the answer arrives
 * through the executed signal in handle_device_result(), which shows or withdraws the warning.
 * Descriptor changes take a shorter path that can only withdraw it. The armed flag tells the check
 * after the delay from the periodic ones, as both share one answer path.
 */
#include "readout/plate_warning_checker.h"

#include "device/reader_types.h"
#include "devices/device.h"
#include "devices/slot_status.h"

namespace readout {

using osr::devices::Device;

QString plate_warning_notification_id(Device const& device)
{
    if (!device.serial().isEmpty())
        return device.serial();
    if (!device.location().isEmpty())
        return device.location();
    // The address in hexadecimal is distinct among readers alive at the same time and stays fixed
    // while the object lives, so it can serve as the last-resort key.
    return QString::number(reinterpret_cast<quintptr>(&device), 16);
}

QString plate_warning_device_label(Device const& device)
{
    if (device.serial().isEmpty())
        return device.name();
    //% "%1 — %2"
    return qtTrId("notification-plate-removal-device").arg(device.name(), device.serial());
}

PlateWarningChecker::PlateWarningChecker(Device& device, QObject* parent)
    : QObject(parent)
    , warning_delay_timer_(this)
    , plate_monitoring_timer_(this)
    , device_(&device)
    , id_(plate_warning_notification_id(device))
{
    warning_delay_timer_.setSingleShot(true);
    warning_delay_timer_.setInterval(warning_delay_ms);
    warning_delay_timer_.setObjectName(QStringLiteral("warning delay timer"));
    plate_monitoring_timer_.setInterval(plate_monitoring_interval_ms);
    plate_monitoring_timer_.setObjectName(QStringLiteral("plate monitoring timer"));
    connect(&warning_delay_timer_, &QTimer::timeout, this, &PlateWarningChecker::handle_warning_delay_timeout);
    connect(&plate_monitoring_timer_, &QTimer::timeout, this, &PlateWarningChecker::handle_plate_monitoring_timeout);
    connect(&device, &Device::descriptorChanged, this,
            [this](Device::DeviceFeature feature) { handle_device_descriptor_change(feature); });
    connect(&device, &Device::executed, this,
            [this](Device::DeviceFeature feature, bool ok, QVariant const& result) {
                handle_device_result(feature, ok, result);
            });
    // The QPointer is already null when destroyed() is emitted; stop_monitoring() can still run
    // because it touches only the timers and flags.
    connect(&device, &QObject::destroyed, this, &PlateWarningChecker::stop_monitoring);
}

bool PlateWarningChecker::warning_armed() const { return warning_armed_; }
bool PlateWarningChecker::monitoring() const { return monitoring_; }

void PlateWarningChecker::start()
{
    warning_delay_timer_.start();
    auto const* type = device_ ? device::reader_type(*device_) : nullptr;
    if (type != nullptr && type->polls_plate_presence) {
        monitoring_ = true;
        plate_monitoring_timer_.start();
    }
}

void PlateWarningChecker::stop_monitoring()
{
    warning_delay_timer_.stop();
    plate_monitoring_timer_.stop();
    warning_armed_ = false;
    monitoring_ = false;
}

void PlateWarningChecker::clear_warning()
{
    stop_monitoring();
    Q_EMIT hide_warning(id_);
}

void PlateWarningChecker::check_now()
{
    if (device_ && device_->isOpen() && device_->hasFeature(Device::DF_SlotStatus))
        device_->execute(Device::DF_SlotStatus);
}

void PlateWarningChecker::handle_warning_delay_timeout()
{
    warning_armed_ = true;
    check_now();
}

void PlateWarningChecker::handle_plate_monitoring_timeout()
{
    if (monitoring_)
        check_now();
}

bool PlateWarningChecker::plate_present() const
{
    // Without a presence feature the slot status alone decides, so this must not veto an occupied
    // slot.
    if (!device_ || !device_->hasFeature(Device::DF_PlatePresence))
        return true;
    return device_->descriptor(Device::DF_PlatePresence).toBool();
}

void PlateWarningChecker::handle_device_result(int feature, bool ok, QVariant const& result)
{
    // A failed answer changes nothing, so an armed warning stays armed for the next successful
    // slot status.
    if (!ok || !device_)
        return;
    if (feature == Device::DF_Calibration) {
        // A calibration needs an empty slot.
        if (device_->descriptor(Device::DF_Calibration).toBool())
            clear_warning();
        return;
    }
    if (feature != Device::DF_SlotStatus)
        return;
    // A value that does not convert counts as an empty slot.
    auto const status = result.canConvert<osr::devices::SlotStatus>() ? result.value<osr::devices::SlotStatus>()
                                                                     : osr::devices::SlotStatus::Empty;
    // For a polled reader the checks run at about 10, 20 and 30 s. A plate found at 10 s shows
    // nothing, as the warning is not armed yet; an empty slot at 20 s ends the watch, so the delay
    // never runs out.
    if (status == osr::devices::SlotStatus::Occupied && plate_present()) {
        if (warning_armed_) {
            //% "Please remove the microplate from %1."
            auto const message = qtTrId("notification-plate-removal").arg(plate_warning_device_label(*device_));
            //% "Prolonged exposure to vapors from the solution in the microplate may damage the instrument."
            auto const details = qtTrId("notification-plate-removal-details");
            Q_EMIT show_warning(id_, message, details);
        }
    } else {
        clear_warning();
    }
    // One armed check gives at most one warning. While polling goes on, later occupied answers
    // stay silent, and an empty one withdraws the warning.
    warning_armed_ = false;
}

void PlateWarningChecker::handle_device_descriptor_change(int feature)
{
    if (!device_)
        return;
    if (feature == Device::DF_PlatePresence) {
        if (device_->hasFeature(Device::DF_PlatePresence) && !device_->descriptor(Device::DF_PlatePresence).toBool())
            clear_warning();
    } else if (feature == Device::DF_SlotStatus) {
        auto const value = device_->descriptor(Device::DF_SlotStatus);
        // An occupied slot is not acted on here: only the answer to a check may show the warning.
        if (!value.canConvert<osr::devices::SlotStatus>() ||
            value.value<osr::devices::SlotStatus>() == osr::devices::SlotStatus::Empty)
            clear_warning();
    }
}

} // namespace readout

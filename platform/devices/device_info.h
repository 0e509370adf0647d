#pragma once

#include <QString>

namespace osr::devices {

// What kind of reader a device is: the driver that serves it ("com.ostrel.pelquin..." and so
// on) and the device-type id the device manager filters by ("com.ostrel.pelquin").
class DeviceInfo {
public:
    DeviceInfo(QString driver, QString device_type) : driver_(std::move(driver)), device_type_(std::move(device_type)) {}

    [[nodiscard]] QString const& driver() const { return driver_; }
    [[nodiscard]] QString const& deviceType() const { return device_type_; }

private:
    QString driver_;
    QString device_type_;
};

} // namespace osr::devices

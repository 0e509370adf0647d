#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace osr::devices {

class Device;

// Where readers come from: the device manager asks it which readers are attached now and hears
// of every change. Lives on the GUI thread.
class DeviceSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The attached readers, in the order they were attached.
    [[nodiscard]] virtual std::vector<std::shared_ptr<Device>> attached() const = 0;

Q_SIGNALS:
    // A reader was attached or detached.
    void attached_changed();
};

// The readers of this machine. There is no hardware here: these are the simulated readers that
// the environment variable KIVO_SIMULATED_READERS names ("pelquin,miravex" when it is unset,
// "none" for none), with the scenario of the JSON file KIVO_SIMULATED_SCENARIO when it is set.
// Made on first use and shared by everyone who asks.
std::shared_ptr<DeviceSource> system_source();

} // namespace osr::devices

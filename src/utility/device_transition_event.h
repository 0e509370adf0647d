#pragma once

#include "devices/device.h"

#include <QEvent>
#include <QVariant>

namespace utility {

// One signal of a reader, posted into a readout state machine. The type numbers 1001 to 1004 belong
// to these events alone: a transition treats every event with such a number as one of them.
class DeviceTransitionEvent : public QEvent {
public:
    enum Type {
        DescriptorChanged = QEvent::User + 1, // 1001: the device's current descriptor of the feature
        Executed = QEvent::User + 2, // 1002: the result value of a successful execution
        Failed = QEvent::User + 3, // 1003: a failed execution, or a device error (feature 0, null value)
        TransientValue = QEvent::User + 4, // 1004: an intermediate value
    };

    // Feature 0 stands for no particular feature.
    DeviceTransitionEvent(Type type, osr::devices::Device::DeviceFeature feature, QVariant const& value);

    [[nodiscard]] osr::devices::Device::DeviceFeature feature() const;
    [[nodiscard]] QVariant const& value() const;

private:
    osr::devices::Device::DeviceFeature feature_;
    QVariant value_;
};

} // namespace utility

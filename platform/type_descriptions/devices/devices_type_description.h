#pragma once

// The QML type of "Ostrel.Devices" as start-up registers it, for the QML tools.

#include "devices/device.h"

#include <QtQml/qqml.h>

struct DeviceDescription {
    Q_GADGET
    QML_FOREIGN(osr::devices::Device)
    QML_NAMED_ELEMENT(Device)
    QML_UNCREATABLE("")
};

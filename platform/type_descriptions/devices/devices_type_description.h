#pragma once

// The QML types of "Ostrel.Devices" as start-up registers it, for the QML tools.

#include "devices/device.h"
#include "devices/simulation/simulated_reader.h"

#include <QtQml/qqml.h>

struct DeviceDescription {
    Q_GADGET
    QML_FOREIGN(osr::devices::Device)
    QML_NAMED_ELEMENT(Device)
    QML_UNCREATABLE("")
};

struct SimulatedReaderDescription {
    Q_GADGET
    QML_FOREIGN(osr::devices::simulation::SimulatedReader)
    QML_NAMED_ELEMENT(SimulatedReader)
    QML_UNCREATABLE("")
};

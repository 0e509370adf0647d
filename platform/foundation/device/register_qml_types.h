#pragma once

namespace osr::foundation::device {

// Registers the device types of the QML module "Ostrel.Foundation" 1.0: the uncreatable
// `DeviceModel` (its occupancy values) and `FirmwareUpdater` (its status values). Other parts of
// the module (the plot items) register into the same module with a function of their own, called
// beside this one at start-up.
void register_qml_types();

} // namespace osr::foundation::device

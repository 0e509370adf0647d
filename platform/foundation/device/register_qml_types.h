#pragma once

namespace osr::foundation::device {

// Registers the device types of the QML module "Ostrel.Foundation" 1.0: the uncreatable
// `DeviceModel` (its occupancy values) and `FirmwareUpdater` (its status values).
void register_qml_types();

} // namespace osr::foundation::device

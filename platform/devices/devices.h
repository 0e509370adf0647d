#pragma once

#include "foundation/logging/category.h"

#include <QString>

namespace osr::devices {

// Prepares the device library: registers its value types with Qt's meta-type system, so they
// travel in QVariants, queued connections and QML. Call it once before any device exists;
// further calls do nothing.
void init();

// Registers the reader types for QML, uncreatable, in "Ostrel.Devices" 1.0: "Device", and
// "SimulatedReader", by which the window knows a simulated reader. Call it once, after `init`.
void register_qml_types();

// The device library's version text, as the diagnostics report names the driver.
QString version();

// The device library's logging category ("devices").
foundation::logging::Category const& log_c_devices();

} // namespace osr::devices

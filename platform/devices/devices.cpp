/*
 * Makes the device library's types known to Qt and QML and supplies its version text and logging
 * category. The value types must be registered before readers start sending them in variants and
 * queued signals.
 */
#include "devices/devices.h"

#include "devices/absorbance_measurement_config.h"
#include "devices/device.h"
#include "devices/fluorescence_measurement.h"
#include "devices/orientation_result.h"
#include "devices/simulation/simulated_reader.h"
#include "devices/slot_status.h"

#include <QMetaType>
#include <QtQml/qqml.h>

namespace osr::devices {

void init()
{
    qRegisterMetaType<Device::DeviceFeature>();
    qRegisterMetaType<SlotStatus>();
    qRegisterMetaType<Orientation_result>();
    qRegisterMetaType<AbsorbanceMeasurement_config>();
    qRegisterMetaType<FluorescenceMeasurement_filterset>();
    qRegisterMetaType<FluorescenceMeasurement_descriptor>();
    qRegisterMetaType<FluorescenceMeasurement_config>();
    qRegisterMetaType<FluorescenceMeasurement_resultset>();
    qRegisterMetaType<FluorescenceMeasurement_result>();
    // Absorbance results may be a list of floats, so the plain list type is registered too.
    qRegisterMetaType<QList<float>>();
}

void register_qml_types()
{
    qmlRegisterUncreatableType<Device>("Ostrel.Devices", 1, 0, "Device", QString());
    qmlRegisterUncreatableType<simulation::SimulatedReader>("Ostrel.Devices", 1, 0, "SimulatedReader", QString());
}

QString version()
{
    return QStringLiteral("1.0.0 (simulated readers)");
}

foundation::logging::Category const& log_c_devices()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // between calls.
    static foundation::logging::Category const category{"devices"};
    return category;
}

} // namespace osr::devices

#include "devices/devices.h"

#include "devices/absorbance_measurement_config.h"
#include "devices/device.h"
#include "devices/fluorescence_measurement.h"
#include "devices/orientation_result.h"
#include "devices/slot_status.h"

#include <QMetaType>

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
    qRegisterMetaType<QList<float>>();
}

QString version()
{
    return QStringLiteral("1.0.0 (simulated readers)");
}

foundation::logging::Category const& log_c_devices()
{
    static foundation::logging::Category const category{"devices"};
    return category;
}

} // namespace osr::devices

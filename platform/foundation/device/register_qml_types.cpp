/*
 * Both types are registered as uncreatable, so QML can name them and their enums while their
 * objects come from C++; the last argument is the error text for QML that tries to create one.
 */
#include "foundation/device/register_qml_types.h"

#include "foundation/device/device_model.h"
#include "foundation/device/firmware_updater.h"

#include <QtQml/qqml.h>

namespace osr::foundation::device {

void register_qml_types()
{
    qmlRegisterUncreatableType<DeviceModel>("Ostrel.Foundation", 1, 0, "DeviceModel",
                                            QStringLiteral("DeviceModel is provided by the device manager."));
    qmlRegisterUncreatableType<FirmwareUpdater>("Ostrel.Foundation", 1, 0, "FirmwareUpdater",
                                                QStringLiteral("Each device row provides its FirmwareUpdater."));
}

} // namespace osr::foundation::device

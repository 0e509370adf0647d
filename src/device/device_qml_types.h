#pragma once

// The reader models as the QML module "Ostrel.App" names them. Only the QML module compiles this
// header (kivo_qml_types in CMakeLists.txt).

#include "device/compatible_device_model.h"
#include "device/typed_device_model.h"

#include <QtQml/qqml.h>

// The device lists compare a row's type with TypedDeviceModel.Pelquin and the other models.
struct TypedDeviceModelForeign {
    Q_GADGET
    QML_FOREIGN(device::TypedDeviceModel)
    QML_NAMED_ELEMENT(TypedDeviceModel)
    QML_UNCREATABLE("")
};

// The run button reads why no reader can run the current protocol.
struct CompatibleDeviceModelForeign {
    Q_GADGET
    QML_FOREIGN(device::CompatibleDeviceModel)
    QML_NAMED_ELEMENT(CompatibleDeviceModel)
    QML_UNCREATABLE("")
};

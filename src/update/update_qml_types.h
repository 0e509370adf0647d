#pragma once

// The software update as the QML module "Ostrel.App" names it. Only the QML module compiles this
// header (kivo_qml_types in CMakeLists.txt).

#include "update/software_update_handler.h"

#include <QtQml/qqml.h>

// HomeController.update_handler: its refresh() and status.
struct SoftwareUpdateHandlerForeign {
    Q_GADGET
    QML_FOREIGN(update::SoftwareUpdateHandler)
    QML_NAMED_ELEMENT(SoftwareUpdateHandler)
    QML_UNCREATABLE("")
};

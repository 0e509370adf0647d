#pragma once

// The application settings as the QML module "Ostrel.App" names them. Only the QML module compiles
// this header (kivo_qml_types in CMakeLists.txt).

#include "data/settings/application_settings.h"

#include <QtQml/qqml.h>

struct ApplicationSettingsForeign {
    Q_GADGET
    QML_FOREIGN(data::settings::ApplicationSettings)
    QML_NAMED_ELEMENT(ApplicationSettings)
    QML_UNCREATABLE("")
};

#pragma once

// The application settings as the QML module "Ostrel.App" names them. Only the QML module compiles
// this header (kivo_qml_types in CMakeLists.txt).

#include "data/settings/application_settings.h"
#include "data/settings/csv_options.h"

#include <QtQml/qqml.h>

struct ApplicationSettingsForeign {
    Q_GADGET
    QML_FOREIGN(data::settings::ApplicationSettings)
    QML_NAMED_ELEMENT(ApplicationSettings)
    QML_UNCREATABLE("")
};

// ApplicationSettings.csvOptions: the CSV exports' decimal point and delimiter.
struct CsvOptionsForeign {
    Q_GADGET
    QML_FOREIGN(data::settings::CsvOptions)
    QML_NAMED_ELEMENT(CsvOptions)
    QML_UNCREATABLE("")
};

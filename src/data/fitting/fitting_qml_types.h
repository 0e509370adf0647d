#pragma once

// The fitting parameters as the QML module "Ostrel.App" names them. Only the QML module compiles
// this header (kivo_qml_types in CMakeLists.txt).

#include "data/fitting/fitting_parameter_model.h"

#include <QtQml/qqml.h>

struct FittingParameterModelForeign {
    Q_GADGET
    QML_FOREIGN(data::fitting::FittingParameterModel)
    QML_NAMED_ELEMENT(FittingParameterModel)
    QML_UNCREATABLE("")
};

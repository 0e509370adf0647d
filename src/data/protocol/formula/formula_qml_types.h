#pragma once

// The formula object as the QML module "Ostrel.App" names it. Only the QML module compiles this
// header (kivo_qml_types in CMakeLists.txt).

#include "data/protocol/formula/formula.h"

#include <QtQml/qqml.h>

struct FormulaForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::formula::Formula)
    QML_NAMED_ELEMENT(Formula)
    QML_UNCREATABLE("")
};

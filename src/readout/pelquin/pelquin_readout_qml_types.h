#pragma once

// The single-cuvette readout's types as the QML module "Ostrel.App" names them. Only the QML module
// compiles this header (kivo_qml_types in CMakeLists.txt).

#include "readout/pelquin/pelquin_workflow.h"
#include "readout/pelquin/readouts_model.h"

#include <QtQml/qqml.h>

// Made by their readout job; the single-cuvette readout page shows them.
struct PelquinWorkflowForeign {
    Q_GADGET
    QML_FOREIGN(readout::pelquin::PelquinWorkflow)
    QML_NAMED_ELEMENT(PelquinWorkflow)
    QML_UNCREATABLE("")
};

struct ReadoutsModelForeign {
    Q_GADGET
    QML_FOREIGN(readout::pelquin::ReadoutsModel)
    QML_NAMED_ELEMENT(ReadoutsModel)
    QML_UNCREATABLE("")
};

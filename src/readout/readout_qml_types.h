#pragma once

// The readout's types as the QML module "Ostrel.App" names them. Only the QML module compiles this
// header (kivo_qml_types in CMakeLists.txt).

#include "readout/base_workflow.h"
#include "readout/jobs/job.h"
#include "readout/pelquin/pelquin_workflow.h"
#include "readout/pelquin/readouts_model.h"

#include <QtQml/qqml.h>

// Workflows are made by their readout job; QML shows them.
struct BaseWorkflowForeign {
    Q_GADGET
    QML_FOREIGN(readout::BaseWorkflow)
    QML_NAMED_ELEMENT(BaseWorkflow)
    QML_UNCREATABLE("")
};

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

// Jobs are made by the job manager; QML reads their assay, reader, protocol and workflow.
struct JobForeign {
    Q_GADGET
    QML_FOREIGN(readout::Job)
    QML_NAMED_ELEMENT(Job)
    QML_UNCREATABLE("")
};

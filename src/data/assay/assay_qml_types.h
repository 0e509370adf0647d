#pragma once

// The assay document types as the QML module "Ostrel.App" names them. Only the QML module compiles
// this header (kivo_qml_types in CMakeLists.txt).

#include "data/assay/base_assay.h"
#include "data/assay/meta_data_model.h"

#include <QtQml/qqml.h>

// The prototype of every result type: QML reads the common properties through it, asks
// `instanceof BaseAssay` and compares `workflowState` with BaseAssay.Running and the like.
struct BaseAssayForeign {
    Q_GADGET
    QML_FOREIGN(data::assay::BaseAssay)
    QML_NAMED_ELEMENT(BaseAssay)
    QML_UNCREATABLE("")
};

// An assay publishes its summary rows as `metaData`; delegates compare `kind` with
// MetaDataModel.Check and MetaDataModel.Infinity.
struct MetaDataModelForeign {
    Q_GADGET
    QML_FOREIGN(data::assay::MetaDataModel)
    QML_NAMED_ELEMENT(MetaDataModel)
    QML_UNCREATABLE("")
};

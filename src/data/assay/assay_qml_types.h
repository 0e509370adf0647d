#pragma once

// The result types as the QML module "Ostrel.App" names them. Only the QML module compiles this
// header (kivo_qml_types in CMakeLists.txt).

#include "data/assay/base_assay.h"
#include "data/assay/meta_data_model.h"
#include "data/assay/plate_result_model.h"
#include "data/assay/result_model.h"
#include "data/assay/validation_result_model.h"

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

// The result page's models: the plate heat map (roles and ScaleMode), a result table (its
// DataTypeRole values) and the validation table (Status).
struct PlateResultModelForeign {
    Q_GADGET
    QML_FOREIGN(data::assay::PlateResultModel)
    QML_NAMED_ELEMENT(PlateResultModel)
    QML_UNCREATABLE("")
};

struct ResultModelForeign {
    Q_GADGET
    QML_FOREIGN(data::assay::ResultModel)
    QML_NAMED_ELEMENT(ResultModel)
    QML_UNCREATABLE("")
};

struct ValidationResultModelForeign {
    Q_GADGET
    QML_FOREIGN(data::assay::ValidationResultModel)
    QML_NAMED_ELEMENT(ValidationResultModel)
    QML_UNCREATABLE("")
};

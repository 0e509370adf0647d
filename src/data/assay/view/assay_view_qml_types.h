#pragma once

// The result page's models as the QML module "Ostrel.App" names them. Only the QML module compiles
// this header (kivo_qml_types in CMakeLists.txt).

#include "data/assay/view/plate_result_model.h"
#include "data/assay/view/result_model.h"
#include "data/assay/view/validation_result_model.h"

#include <QtQml/qqml.h>

// The plate heat map (roles and ScaleMode), a result table (its DataTypeRole values) and the
// validation table (Status).
struct PlateResultModelForeign {
    Q_GADGET
    QML_FOREIGN(data::assay::view::PlateResultModel)
    QML_NAMED_ELEMENT(PlateResultModel)
    QML_UNCREATABLE("")
};

struct ResultModelForeign {
    Q_GADGET
    QML_FOREIGN(data::assay::view::ResultModel)
    QML_NAMED_ELEMENT(ResultModel)
    QML_UNCREATABLE("")
};

struct ValidationResultModelForeign {
    Q_GADGET
    QML_FOREIGN(data::assay::view::ValidationResultModel)
    QML_NAMED_ELEMENT(ValidationResultModel)
    QML_UNCREATABLE("")
};

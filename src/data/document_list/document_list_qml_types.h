#pragma once

// The document list as the QML module "Ostrel.App" names it. Only the QML module compiles this
// header (kivo_qml_types in CMakeLists.txt).

#include "data/document_list/document_sort_filter_model.h"

#include <QtQml/qqml.h>

struct DocumentSortFilterModelForeign {
    Q_GADGET
    QML_FOREIGN(data::document_list::DocumentSortFilterModel)
    QML_NAMED_ELEMENT(DocumentSortFilterModel)
    QML_UNCREATABLE("")
};

#pragma once

// The formula editor's types as the QML module "Ostrel.App" names them. Only the QML module
// compiles this header (kivo_qml_types in CMakeLists.txt).

#include "data/protocol/formula/editing/formula_controller.h"
#include "data/protocol/formula/editing/formula_model.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"

#include <QtQml/qqml.h>

struct FormulaVariableTableModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::formula::editing::FormulaVariableTableModel)
    QML_NAMED_ELEMENT(FormulaVariableTableModel)
    QML_UNCREATABLE("")
};

// Not creatable: the formula editor owns its model; QML needs the type for its enums.
struct FormulaModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::formula::editing::FormulaModel)
    QML_NAMED_ELEMENT(FormulaModel)
    QML_UNCREATABLE("")
};

// Each formula field makes its own.
struct FormulaControllerForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::formula::editing::FormulaController)
    QML_NAMED_ELEMENT(FormulaController)
};

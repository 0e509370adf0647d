#pragma once

// The input table of a control component: rows (the control's wells) without editable columns.

#include "data/well_data/well_data_table_model.h"

namespace data::well_data {

class ControlWellDataTableModel : public AbstractWellDataTableModel {
    Q_OBJECT

public:
    using AbstractWellDataTableModel::AbstractWellDataTableModel;

    [[nodiscard]] int columnCount(QModelIndex const& parent = {}) const override;
    // An empty row.
    [[nodiscard]] Row default_row() const override;
};

} // namespace data::well_data

/*
 * Reports zero columns for any parent and gives a value-initialised row as the default.
 */
#include "data/well_data/control_well_data_table_model.h"

namespace data::well_data {

int ControlWellDataTableModel::columnCount(QModelIndex const& /*parent*/) const
{
    return 0;
}

ControlWellDataTableModel::Row ControlWellDataTableModel::default_row() const
{
    return {};
}

} // namespace data::well_data

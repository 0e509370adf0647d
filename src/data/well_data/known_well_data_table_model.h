#pragma once

// The input table of a known component (a standard series): one concentration per row and one
// unit for the whole component (its "standard" options).

#include "data/well_data/well_data_table_model.h"

namespace data::well_data {

class KnownWellDataTableModel : public AbstractWellDataTableModel {
    Q_OBJECT

public:
    enum Role { ValueRole = ColumnBaseRole, UnitRole };
    Q_ENUM(Role)

    using AbstractWellDataTableModel::AbstractWellDataTableModel;

    // Label column, concentration, unit.
    [[nodiscard]] int columnCount(QModelIndex const& parent = {}) const override;
    // ValueRole: the concentration, NaN when not entered; UnitRole: the standard's unit.
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    // A concentration is a typed number (set_number_value); the unit applies to every row.
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // One absent concentration.
    [[nodiscard]] Row default_row() const override;
};

} // namespace data::well_data

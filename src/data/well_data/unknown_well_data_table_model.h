#pragma once

// The input table of an unknown component (a sample group): one identifier and one dilution
// factor per row.

#include "data/well_data/well_data_table_model.h"

namespace data::well_data {

class UnknownWellDataTableModel : public AbstractWellDataTableModel {
    Q_OBJECT

public:
    enum Role { IdRole = ColumnBaseRole, DilutionRole };
    Q_ENUM(Role)

    using AbstractWellDataTableModel::AbstractWellDataTableModel;

    // Label column, identifier, dilution factor.
    [[nodiscard]] int columnCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    // A dilution is a typed number (set_number_value).
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // An empty identifier and the dilution 1.
    [[nodiscard]] Row default_row() const override;
};

} // namespace data::well_data

/*
 * Serves the sample table both to table views, which ask for a column's text, and to QML, which
 * asks by role name; both end at the same stored cell. The two column keys below name those cells,
 * and the label column with every remaining role is left to the base model.
 */
#include "data/well_data/unknown_well_data_table_model.h"

namespace data::well_data {

namespace {

constexpr char const* id_column = "id";
constexpr char const* dilution_column = "dilution";

} // namespace

int UnknownWellDataTableModel::columnCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant UnknownWellDataTableModel::data(QModelIndex const& index, int role) const
{
    // The column's own role replaces the display role before the checks, so a view and QML get the
    // same value.
    if (role == Qt::DisplayRole)
        role = role_for_column(index.column());
    if (role == IdRole || role == DilutionRole)
        return table_value(index, role == IdRole ? id_column : dilution_column).value_or(QVariant());
    return AbstractWellDataTableModel::data(index, role);
}

bool UnknownWellDataTableModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
    // Kept as text even when it looks numeric, so an identifier typed as "007" keeps its zeros.
    if (role == IdRole)
        return set_table_value(index, id_column, TableCell(value.toString().toStdString()));
    if (role == DilutionRole)
        return set_number_value(index, dilution_column, value);
    return AbstractWellDataTableModel::setData(index, value, role);
}

QHash<int, QByteArray> UnknownWellDataTableModel::roleNames() const
{
    auto names = AbstractWellDataTableModel::roleNames();
    names.insert(IdRole, "identifier");
    names.insert(DilutionRole, "dilution");
    return names;
}

QVariant UnknownWellDataTableModel::headerData(int section, Qt::Orientation orientation, int /*role*/) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case 1: return qtTrId("column-title-identifier");
    case 2: return qtTrId("dilution-factor");
    // Section 0, the label column, has an empty heading.
    default: return QString();
    }
}

UnknownWellDataTableModel::Row UnknownWellDataTableModel::default_row() const
{
    return {TableCell(std::string()), TableCell(1.0)};
}

} // namespace data::well_data

/*
 * Presents standards as a three-column table with a concentration per row and one unit for the
 * whole table. Display requests are first translated to the column's role, then concentrations go
 * through the base class's table helpers while the unit is read from and written to the
 * component's standard config. Other roles fall through to the base class.
 */
#include "data/well_data/known_well_data_table_model.h"

#include <limits>

namespace data::well_data {

namespace {

namespace v1 = osr::foundation::data::module::v1;

constexpr char const* concentration_column = "concentration";
constexpr int unit_column = 2;

// Null when the component has no config or its config holds another alternative than the standard
// one.
v1::StandardDataTableConfig* standard_config(AbstractWellDataTableModel::Component& component)
{
    if (!component.config)
        return nullptr;
    return std::get_if<v1::StandardDataTableConfig>(&component.config->as_variant());
}

} // namespace

int KnownWellDataTableModel::columnCount(QModelIndex const& parent) const
{
    // Rows have no children, so a valid parent has no columns.
    return parent.isValid() ? 0 : 3;
}

QVariant KnownWellDataTableModel::data(QModelIndex const& index, int role) const
{
    if (role == Qt::DisplayRole)
        role = role_for_column(index.column());
    if (role == ValueRole) {
        auto const value = table_value(index, concentration_column);
        // A missing or invalid concentration reads as NaN, so this role still returns a valid
        // variant.
        return value && value->isValid() ? *value : QVariant(std::numeric_limits<double>::quiet_NaN());
    }
    if (role == UnitRole) {
        auto const owned = component();
        if (!owned || !usable(index) || !owned->config)
            return {};
        auto const* standard = std::get_if<v1::StandardDataTableConfig>(&owned->config->as_variant());
        return standard ? QVariant(QString::fromStdString(standard->unit)) : QVariant();
    }
    return AbstractWellDataTableModel::data(index, role);
}

bool KnownWellDataTableModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (role == ValueRole)
        return set_number_value(index, concentration_column, value);
    if (role == UnitRole) {
        auto const owned = mutable_component();
        auto* standard = owned && usable(index) ? standard_config(*owned) : nullptr;
        auto unit = value.toString().toStdString();
        // Setting the unit it already has, say nM over nM, returns false and emits nothing.
        if (!standard || standard->unit == unit || !editable())
            return false;
        standard->unit = std::move(unit);
        // All rows show the same unit, so the whole column is announced, not just the edited cell;
        // the empty role list means any role may have changed.
        Q_EMIT dataChanged(this->index(0, unit_column), this->index(rowCount() - 1, unit_column), {});
        Q_EMIT component_mutated();
        return true;
    }
    return AbstractWellDataTableModel::setData(index, value, role);
}

QHash<int, QByteArray> KnownWellDataTableModel::roleNames() const
{
    auto names = AbstractWellDataTableModel::roleNames();
    names.insert(ValueRole, "value");
    names.insert(UnitRole, "unit");
    return names;
}

QVariant KnownWellDataTableModel::headerData(int section, Qt::Orientation orientation, int /*role*/) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case 1: return qtTrId("column-standard-concentration");
    case 2: return qtTrId("column-standard-unit");
    default: return QString();
    }
}

KnownWellDataTableModel::Row KnownWellDataTableModel::default_row() const
{
    // The unit lives in the config, so a new row does not carry it.
    return Row(1);
}

} // namespace data::well_data

/*
 * Presents a plot's curves to Qt views as a flat list, reading each value from the curve itself.
 * The rows are pointers used without a check, so a curve must stay alive until remove_row has
 * dropped it. New curves arrive through publish_new_rows, and changes to curves already listed are
 * announced by row_changed or all_rows_changed.
 */
#include "foundation/plot/detail/curve_list_model.h"

#include "foundation/plot/plot_curve.h"

#include <algorithm>

namespace osr::foundation::plot::detail {

CurveListModel::CurveListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int CurveListModel::rowCount(QModelIndex const& parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant CurveListModel::data(QModelIndex const& index, int role) const
{
    // Refuses indexes that are invalid, out of range or from another model before the row is used
    // as a subscript.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    auto const& curve = *rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return curve.name();
    case ColorRole: return curve.color();
    case HiddenRole: return curve.hidden();
    case SkipModelRole: return curve.skip_model();
    default: return {};
    }
}

bool CurveListModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (role != HiddenRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // Writes to the curve only; dataChanged is emitted by row_changed, not here.
    rows_[static_cast<std::size_t>(index.row())]->set_hidden(value.toBool());
    return true;
}

Qt::ItemFlags CurveListModel::flags(QModelIndex const& index) const
{
    // Marks the whole row as editable, although setData accepts nothing but HiddenRole.
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

QHash<int, QByteArray> CurveListModel::roleNames() const
{
    return {{NameRole, "name"}, {ColorRole, "color"}, {HiddenRole, "hidden"}, {SkipModelRole, "skipModel"}};
}

void CurveListModel::publish_new_rows(std::vector<PlotCurve*> const& curves)
{
    // Only the counts are compared, so `curves` must begin with the rows already listed, in the
    // same order. With 3 rows and 5 curves, rows 3 to 4 are added. A removed curve has to go
    // through remove_row first, or the subscripts no longer match.
    if (curves.size() <= rows_.size())
        return;
    beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(curves.size()) - 1);
    rows_.insert(rows_.end(), curves.begin() + static_cast<std::ptrdiff_t>(rows_.size()), curves.end());
    endInsertRows();
}

void CurveListModel::remove_row(PlotCurve const& curve)
{
    auto const found = std::ranges::find(rows_, &curve);
    // A curve that was never published has no row, and views must not be told of a removal.
    if (found == rows_.end())
        return;
    auto const row = static_cast<int>(found - rows_.begin());
    // Qt requires the announcement before the rows change and the matching end call after it, or
    // attached views lose track of their rows.
    beginRemoveRows({}, row, row);
    rows_.erase(found);
    endRemoveRows();
}

void CurveListModel::row_changed(PlotCurve const& curve)
{
    auto const found = std::ranges::find(rows_, &curve);
    if (found == rows_.end())
        return;
    auto const changed = index(static_cast<int>(found - rows_.begin()));
    // No roles are named, which tells views that any of them may have changed.
    Q_EMIT dataChanged(changed, changed);
}

void CurveListModel::all_rows_changed()
{
    // An empty list has no first or last index to report.
    if (!rows_.empty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1));
}

} // namespace osr::foundation::plot::detail

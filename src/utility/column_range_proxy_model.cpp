/*
 * Lets through the source columns between two bounds, both included; changing a bound makes Qt ask
 * filterAcceptsColumn again.
 */
#include "utility/column_range_proxy_model.h"

namespace utility {

ColumnRangeProxyModel::ColumnRangeProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

int ColumnRangeProxyModel::first_column() const
{
    return first_column_;
}

int ColumnRangeProxyModel::last_column() const
{
    return last_column_;
}

void ColumnRangeProxyModel::set_first_column(int column)
{
    if (column == first_column_)
        return;
    first_column_ = column;
    // The new bound must be stored by now, since the refiltering reads it.
    invalidateColumnsFilter();
    Q_EMIT first_column_changed();
}

void ColumnRangeProxyModel::set_last_column(int column)
{
    if (column == last_column_)
        return;
    last_column_ = column;
    invalidateColumnsFilter();
    Q_EMIT last_column_changed();
}

bool ColumnRangeProxyModel::filterAcceptsColumn(int source_column, QModelIndex const& /*source_parent*/) const
{
    if (source_column < first_column_)
        return false;
    // A negative last column means no upper bound: with 2 and -1, column 2 and those after it
    // pass; with 2 and 4, columns 2 to 4.
    return last_column_ < 0 || source_column <= last_column_;
}

} // namespace utility

/*
 * Narrows a source model to a window of rows and columns. Each setter goes through set_bound,
 * which stores the bound, makes the proxy filter that axis again and then signals; the filtering
 * calls back into the accept functions, which read the stored bounds.
 */
#include "utility/range_proxy_model.h"

namespace utility {

namespace {

bool within(int index, int first, int last)
{
    // With first 1 and last 3, indexes 1 to 3 pass; with last -1, everything from 1 on does. A
    // last of 0 with first 1 passes nothing.
    return index >= first && (last < 0 || index <= last);
}

// Sets `bound` and tells, unless it holds the value already.
template<class Invalidate, class Changed>
void set_bound(int& bound, int value, Invalidate invalidate, Changed changed)
{
    if (value == bound)
        return;
    // The bound is stored first because invalidating asks the filter again, and the signal comes
    // last so that listeners find the proxy already filtered.
    bound = value;
    invalidate();
    changed();
}

} // namespace

RangeProxyModel::RangeProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

int RangeProxyModel::first_row() const
{
    return first_row_;
}

int RangeProxyModel::last_row() const
{
    return last_row_;
}

int RangeProxyModel::first_column() const
{
    return first_column_;
}

int RangeProxyModel::last_column() const
{
    return last_column_;
}

void RangeProxyModel::set_first_row(int row)
{
    set_bound(first_row_, row, [this] { invalidateRowsFilter(); }, [this] { Q_EMIT first_row_changed(); });
}

void RangeProxyModel::set_last_row(int row)
{
    set_bound(last_row_, row, [this] { invalidateRowsFilter(); }, [this] { Q_EMIT last_row_changed(); });
}

void RangeProxyModel::set_first_column(int column)
{
    set_bound(first_column_, column, [this] { invalidateColumnsFilter(); }, [this] { Q_EMIT first_column_changed(); });
}

void RangeProxyModel::set_last_column(int column)
{
    set_bound(last_column_, column, [this] { invalidateColumnsFilter(); }, [this] { Q_EMIT last_column_changed(); });
}

bool RangeProxyModel::filterAcceptsRow(int source_row, QModelIndex const& source_parent) const
{
    // A row must also pass the base class's own filter. Rows count within their parent, so in a
    // tree the range applies at each level.
    return within(source_row, first_row_, last_row_) && QSortFilterProxyModel::filterAcceptsRow(source_row, source_parent);
}

bool RangeProxyModel::filterAcceptsColumn(int source_column, QModelIndex const& /*source_parent*/) const
{
    return within(source_column, first_column_, last_column_);
}

} // namespace utility

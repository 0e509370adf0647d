/*
 * Lets two replaceable functions decide which rows pass and how they are ordered. Each setter
 * stores its function before invalidating, because the proxy keeps its row mapping and would
 * otherwise go on showing the old result.
 */
#include "utility/sort_filter_proxy_model.h"

namespace utility {

SortFilterProxyModel::SortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

SortFilterProxyModel::~SortFilterProxyModel() = default;

void SortFilterProxyModel::set_filter_function(FilterFunction&& filter)
{
    filter_ = std::move(filter);
    invalidateFilter();
}

void SortFilterProxyModel::set_lt_sort_function(LessThanFunction&& less_than)
{
    less_than_ = std::move(less_than);
    invalidate();
}

bool SortFilterProxyModel::filterAcceptsRow(int source_row, QModelIndex const& source_parent) const
{
    if (!filter_)
        return true;
    return filter_(sourceModel()->index(source_row, 0, source_parent));
}

bool SortFilterProxyModel::lessThan(QModelIndex const& left, QModelIndex const& right) const
{
    // Both indexes belong to the source model. Qt handles descending order itself, so the function
    // defines only the ascending one.
    if (less_than_)
        return less_than_(left, right);
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace utility

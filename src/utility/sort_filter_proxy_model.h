#pragma once

#include <QSortFilterProxyModel>

#include <functional>

namespace utility {

// A sort/filter proxy whose row filter and sort order are plain functions set from outside.
// Without them it behaves like QSortFilterProxyModel.
class SortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using FilterFunction = std::function<bool(QModelIndex const&)>;
    using LessThanFunction = std::function<bool(QModelIndex const&, QModelIndex const&)>;

    explicit SortFilterProxyModel(QObject* parent = nullptr);
    ~SortFilterProxyModel() override;

    // The filter receives the source model's index of column 0 of the row in question.
    void set_filter_function(FilterFunction&& filter);
    void set_lt_sort_function(LessThanFunction&& less_than);

protected:
    bool filterAcceptsRow(int source_row, QModelIndex const& source_parent) const override;
    bool lessThan(QModelIndex const& left, QModelIndex const& right) const override;

private:
    FilterFunction filter_;
    LessThanFunction less_than_;
};

} // namespace utility

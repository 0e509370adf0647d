#pragma once

#include <QSortFilterProxyModel>

namespace utility {

// Shows the contiguous range of source columns from `firstColumn` to `lastColumn` (both included;
// a negative last column means no upper bound). Rows, sorting and row filtering stay those of
// QSortFilterProxyModel. The result table shows its pinned name column through one of these and
// the remaining columns through another.
class ColumnRangeProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int firstColumn READ first_column WRITE set_first_column NOTIFY first_column_changed)
    Q_PROPERTY(int lastColumn READ last_column WRITE set_last_column NOTIFY last_column_changed)

public:
    explicit ColumnRangeProxyModel(QObject* parent = nullptr);

    [[nodiscard]] int first_column() const;
    [[nodiscard]] int last_column() const;
    void set_first_column(int column);
    void set_last_column(int column);

Q_SIGNALS:
    void first_column_changed();
    void last_column_changed();

protected:
    bool filterAcceptsColumn(int source_column, QModelIndex const& source_parent) const override;

private:
    int first_column_ = 0;
    int last_column_ = -1;
};

} // namespace utility

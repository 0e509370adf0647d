#pragma once

#include <QSortFilterProxyModel>

namespace utility {

// Shows the contiguous range of source rows from `firstRow` to `lastRow` and of source columns
// from `firstColumn` to `lastColumn` (both ends included; a negative last one means no upper
// bound). Sorting and further filtering stay those of QSortFilterProxyModel. The result table
// shows its pinned name column through one of these and the remaining columns through another,
// each over the rows and columns in sight.
class RangeProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int firstRow READ first_row WRITE set_first_row NOTIFY first_row_changed)
    Q_PROPERTY(int lastRow READ last_row WRITE set_last_row NOTIFY last_row_changed)
    Q_PROPERTY(int firstColumn READ first_column WRITE set_first_column NOTIFY first_column_changed)
    Q_PROPERTY(int lastColumn READ last_column WRITE set_last_column NOTIFY last_column_changed)

public:
    explicit RangeProxyModel(QObject* parent = nullptr);

    [[nodiscard]] int first_row() const;
    [[nodiscard]] int last_row() const;
    [[nodiscard]] int first_column() const;
    [[nodiscard]] int last_column() const;
    void set_first_row(int row);
    void set_last_row(int row);
    void set_first_column(int column);
    void set_last_column(int column);

Q_SIGNALS:
    void first_row_changed();
    void last_row_changed();
    void first_column_changed();
    void last_column_changed();

protected:
    bool filterAcceptsRow(int source_row, QModelIndex const& source_parent) const override;
    bool filterAcceptsColumn(int source_column, QModelIndex const& source_parent) const override;

private:
    int first_row_ = 0;
    int last_row_ = -1;
    int first_column_ = 0;
    int last_column_ = -1;
};

} // namespace utility

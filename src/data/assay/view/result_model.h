#pragma once

// One result table of an assay (blanks, B0, standards or samples) as the result view shows it:
// a translated title per column, chosen by the column's key, every cell as text, which cell is
// the name and whether the user renamed its row, and, for a single-cuvette result evaluated by a
// direct formula, a last column that shows the formula. Writes the table as CSV.
//
// Follows the assay given until another is set, and the application's language. GUI thread only;
// only the column measures run on worker threads.

#include "data/well_data/labels.h"

#include <QAbstractTableModel>
#include <QFont>

#include <memory>

namespace data::assay {
class BaseAssay;
}

namespace data::assay::view {

namespace detail {
struct ResultModelPrivate;
}

class ResultModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(QString measuredQuantityUnit READ measured_quantity_unit NOTIFY units_changed)
    Q_PROPERTY(QString resultUnit READ result_unit NOTIFY units_changed)
    Q_PROPERTY(bool hasFormula READ has_formula NOTIFY has_formula_changed)

public:
    enum DataRoles {
        DisplayRole = Qt::DisplayRole,
        TypeRole = Qt::UserRole + 1,
        FormulaRole,
        IsNameRole,
        IsNameOverriddenRole,
        // A concentration read off the curve beyond the standards (the cell's number carries the
        // extrapolation mark).
        IsExtrapolatedRole,
    };
    Q_ENUM(DataRoles)

    enum DataTypeRole { Value = 0, Formula = 1 };
    Q_ENUM(DataTypeRole)

    ResultModel(std::shared_ptr<BaseAssay> assay, well_data::LabelType label);
    ~ResultModel() override;

    void set_assay(std::shared_ptr<BaseAssay> assay);

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] int columnCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Measures the width of every column's widest text: its title in `title_font` and the lines
    // of its cells in `cell_font`, as a plain text item lays them out. On a worker thread, as a
    // kinetic run's table has a column per cycle, each with a line per well: the widths come with
    // `columns_measured`, in column order. A measure asked for anew supersedes the one under way.
    Q_INVOKABLE void measure_columns(QFont const& title_font, QFont const& cell_font);
    // The most lines a cell of the row shows by its own line breaks: the view keeps the row that
    // high whichever of its columns it has made.
    Q_INVOKABLE int row_lines(int row) const;

    // "RFU" for a fluorescence reader's result, "OD" otherwise.
    [[nodiscard]] QString measured_quantity_unit() const;
    // The single-cuvette protocol's evaluation unit while it evaluates; empty otherwise.
    [[nodiscard]] QString result_unit() const;
    [[nodiscard]] bool has_formula() const;

    // The table as CSV: the blanks table only with its position, readout and reading columns. A
    // cell with a list of numbers takes one line per number; a renamed row's name says so.
    [[nodiscard]] QString to_csv(QString const& decimal_point, QString const& delimiter) const;

Q_SIGNALS:
    void units_changed();
    void has_formula_changed();
    void columns_measured(QList<qreal> widths);

private:
    friend struct detail::ResultModelPrivate;
    std::unique_ptr<detail::ResultModelPrivate> d;
};

} // namespace data::assay::view

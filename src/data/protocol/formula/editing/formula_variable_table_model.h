#pragma once

// The variables one formula may use, as a table: one column per readout of a multi-readout Pelquin
// protocol (one column otherwise), one cell per variable. A cell has the formula name that stands
// in the formula (BK[0], ST_1[0], OD[2], S_0), a short name for the variable chips, a display name
// the formula display shows instead of the formula name, and its colours.
//
// The table follows the protocol's and the formula's changes and rebuilds itself; after every
// rebuild it reports the formula names that went away. It holds the protocol only weakly and is
// empty once the protocol is gone. Always owned through a std::shared_ptr (the formula editor
// takes a shared reference from the bare pointer QML hands it). GUI thread only.

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

#include <memory>

namespace data::protocol {
class BaseProtocol;
}

namespace data::protocol::formula {
class Formula;
}

namespace data::protocol::formula::editing {

namespace detail {
class FormulaVariableTableModelPrivate;
}

class FormulaVariableTableModel : public QAbstractTableModel,
                                  public std::enable_shared_from_this<FormulaVariableTableModel> {
    Q_OBJECT

public:
    // Which variables are offered. For plate protocols both sets are the same.
    enum VariableSet {
        EvaluationFormula = 0,   // blank, standards and sample of each readout
        ValidationCriterion = 1, // blank and standards of each readout
    };

    enum Role { NameRole = Qt::UserRole + 1, FormulaNameRole, ForegroundRole, BackgroundRole };

    FormulaVariableTableModel(VariableSet set, std::weak_ptr<BaseProtocol const> protocol,
                              std::shared_ptr<Formula> formula);
    ~FormulaVariableTableModel() override;

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] int columnCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    // "1. Readout", "2. Readout", ... for NameRole when there are several columns.
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Every cell's formula name, column by column.
    [[nodiscard]] QStringList vector_variables() const;
    // By formula name, ignoring case; DILUTION[0] is known too. A name no variable has gives
    // itself, or the fallback colour.
    [[nodiscard]] QString display_name(QString const& formula_name) const;
    [[nodiscard]] QColor background_color(QString formula_name, QColor const& fallback) const;
    [[nodiscard]] QColor foreground_color(QString formula_name, QColor const& fallback) const;

Q_SIGNALS:
    // The formula names a rebuild took away; sent after every rebuild, also when empty.
    void removed_variable_names(QStringList names);

private:
    friend class detail::FormulaVariableTableModelPrivate;
    std::unique_ptr<detail::FormulaVariableTableModelPrivate> d;
};

} // namespace data::protocol::formula::editing

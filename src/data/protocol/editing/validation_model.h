#pragma once

// The list through which the validation page edits a protocol's assay-validation criteria: named
// Boolean formulas an assay must satisfy, each switched on or off. Each row keeps a live Formula
// and its variable table for the formula editor; every change of a row's formula is written into
// the protocol at once, and the protocol's signals keep the rows in step with its criteria.
//
// The variable table is the formula editor's, which shows the variables in the view's colours: the
// caller makes it, for the protocol and the row's formula. The formula and variable table of a row
// are handed to QML as bare pointers and live as long as the row. GUI thread only.

#include <QAbstractListModel>

#include <functional>
#include <memory>

namespace data::protocol {
class BaseProtocol;
}

namespace data::protocol::formula {
class Formula;
}

namespace data::protocol::editing {

namespace detail {
class ValidationModelPrivate;
}

class ValidationModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Role 0 (Qt's display role) is the name.
    enum Roles { NameRole = 0, EnabledRole = Qt::UserRole + 1, FormulaRole, FormulaVariablesRole };
    Q_ENUM(Roles)

    // The variables a validation criterion's formula may use.
    using VariablesMaker = std::function<std::shared_ptr<QAbstractItemModel>(
        std::shared_ptr<BaseProtocol const> const& protocol, std::shared_ptr<formula::Formula> const& formula)>;

    ValidationModel(std::shared_ptr<BaseProtocol> protocol, VariablesMaker make_variables, QObject* parent = nullptr);
    ~ValidationModel() override;

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    // The name and the enabled flag; formulas change only through their Formula object.
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // New criteria: enabled, unnamed, empty formula, blank corrected as the protocol does. A row past
    // the end appends.
    Q_INVOKABLE bool insertRows(int row, int count, QModelIndex const& parent = {}) override;
    // False, with nothing removed, unless rows row .. row + count - 1 all exist.
    Q_INVOKABLE bool removeRows(int row, int count, QModelIndex const& parent = {}) override;

private:
    friend class detail::ValidationModelPrivate;
    std::unique_ptr<detail::ValidationModelPrivate> d;
};

} // namespace data::protocol::editing

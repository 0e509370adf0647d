#pragma once

// An assay's validation table as the result view shows it: one row per criterion with its
// outcome, name, formula and, for a formula that gave no outcome, the reason, and for each row a
// formula object with its variable table, so that the formula reads as it does in the protocol
// editor. The blank correction (whether the formula is blank-corrected) is not a view column: the
// model puts it last, after the columns the view shows, wherever it is stored; it sets the
// formula's blank correction and is written to the CSV.
//
// Follows the assay given until another is set, and the application's language. GUI thread only.

#include <QAbstractListModel>

#include <memory>

namespace data::assay {
class BaseAssay;
}

namespace data::assay::view {

namespace detail {
struct ValidationResultModelPrivate;
}

class ValidationResultModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Roles {
        DisplayRole = Qt::DisplayRole,
        IsStatusRole = Qt::UserRole + 1,
        IsNameRole,
        IsFormulaRole,
        StatusRole,
        FormulaRole,
        FormulaVariablesRole,
        IsBlankCorrectedRole,
        IsReasonRole,
    };
    Q_ENUM(Roles)

    enum Status { Pass = 0, Fail = 1, Warning = 2 };
    Q_ENUM(Status)

    explicit ValidationResultModel(std::shared_ptr<BaseAssay> assay);
    ~ValidationResultModel() override;

    void set_assay(std::shared_ptr<BaseAssay> assay);

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    // The table's columns but the blank correction (but the last, in a table without one); 0 for
    // an empty table.
    [[nodiscard]] int columnCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Every column, the blank correction too and the reason last, with the outcomes, reasons and
    // blank corrections as the view shows them. Names and formulas are written as they are.
    [[nodiscard]] QString to_csv(QString const& decimal_point, QString const& delimiter) const;

private:
    friend struct detail::ValidationResultModelPrivate;
    std::unique_ptr<detail::ValidationResultModelPrivate> d;
};

} // namespace data::assay::view

#pragma once

// The table of one list of fitting parameters for QML: the name in column 0, the value with its
// unit in column 1, editable for the kinds the user may give (Base and Limit). The model keeps no
// parameter data; every answer is read from the accessor, whose signals it follows. An accessor
// that is gone shows as an empty table.

#include <QAbstractTableModel>

#include <memory>

namespace data::fitting {

class FittingsParametersAccessor;

class FittingParameterModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Roles { NameRole = Qt::UserRole + 1, ValueRole, TypeRole };
    Q_ENUM(Roles)
    // The kinds of parameters, numbered as stored.
    enum ParameterType { Base = 0, Derived = 1, Internal = 2, Limit = 3 };
    Q_ENUM(ParameterType)

    explicit FittingParameterModel(std::weak_ptr<FittingsParametersAccessor> accessor, QObject* parent = nullptr);
    ~FittingParameterModel() override;

    // Shows another accessor's list; a list of the same length keeps the views and their editors
    // (the cells and headers are refreshed), any other change resets the model.
    void set_fitting_parameters(std::weak_ptr<FittingsParametersAccessor> accessor);

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] int columnCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    // Column 1 with ValueRole only; a text that is no number stores NaN.
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] Qt::ItemFlags flags(QModelIndex const& index) const override;

private:
    void connect_accessor();
    [[nodiscard]] QVariant value_data(std::size_t row, int role) const;

    std::weak_ptr<FittingsParametersAccessor> accessor_;
};

} // namespace data::fitting

#pragma once

// The table through which the regression page of a Pelquin protocol edits its standards: one row
// per standard (name, concentration, unit). The model keeps no copy: every call reads the
// protocol's standards, every edit goes through the protocol. Rows added or removed through the
// model are announced by the model; the protocol's standards_reset, a change of its analysis and a
// record taken in place reset it. GUI thread only.

#include <QAbstractTableModel>

#include <memory>

namespace data::protocol::pelquin {

class PelquinProtocol;

class StandardsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Display role 0 of column c is role NameRole + c.
    enum Role { NameRole = Qt::UserRole + 1, ValueRole, UnitRole };
    Q_ENUM(Role)

    // Without a protocol the table is empty and every edit does nothing.
    explicit StandardsModel(std::shared_ptr<PelquinProtocol> protocol, QObject* parent = nullptr);
    ~StandardsModel() override;

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] int columnCount(QModelIndex const& parent = {}) const override;
    // NameRole: text; ValueRole: the concentration as float (NaN: not entered); UnitRole: the
    // protocol's evaluation unit.
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    // ValueRole (a value that is no number stores NaN) and UnitRole (every row's unit).
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    // Horizontal sections 0..2: "column-standard-id", "column-standard-concentration",
    // "column-standard-unit"; an empty text otherwise.
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

public Q_SLOTS:
    // A new standard "Standard #<n+1>" / "ST_<n>" without concentration, at the end. Nothing while
    // the protocol has no regression analysis (it then has no standards to add to).
    void append();
    // Removes the last standard; nothing when there is none.
    void pop();
    // Removes that standard; nothing for a row outside the table.
    void remove(int row);
    // Pastes clipboard text (lines of tab-separated cells) from cell (row, column) on, as the
    // component tables do: with `allow_grow` new standards are appended for every line first;
    // concentrations read the current locale's form, else the decimal point, and a cell that reads
    // as neither keeps its value; the name column is skipped; a blank text pastes nothing.
    void paste(int row, int column, QString const& text, bool allow_grow);
    void paste(int row, int column, QString const& text);

private:
    void paste_cell(QModelIndex const& index, QString const& text);

    std::shared_ptr<PelquinProtocol> protocol;
};

} // namespace data::protocol::pelquin

#pragma once

// The input table of one well-data component as a Qt table model: view column 0 is the
// component's colour (it has no cell of its own), the columns after it are the kind's cells.
//
// The model keeps no data: every read and write goes to the component, which the protocol owns;
// the model only holds a weak reference and behaves as an empty, read-only table once the
// component is gone. It never adds, removes or renames table columns; every row it adds is a copy
// of default_row(). Every change asks the edit guard first (the protocol refuses edits of a
// restricted component list); a refused change alters and announces nothing.

#include "foundation/data/module/v1/well_data_table_component.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data::well_data {

class AbstractWellDataTableModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY component_data_changed)
    Q_PROPERTY(QString label READ label WRITE set_label NOTIFY component_data_changed)
    Q_PROPERTY(QString color READ color WRITE set_color NOTIFY component_data_changed)

public:
    using Component = osr::foundation::data::module::v1::WellDataTableComponent;
    using Table = osr::foundation::data::module::v3::Table;
    using TableCell = osr::foundation::data::module::v3::TableCell;
    using Row = osr::foundation::data::module::v3::TableRow;

    enum BaseRole { NameRole = Qt::UserRole + 1, LabelRole, ColorRole, ColumnBaseRole };
    Q_ENUM(BaseRole)

    // True when the component may change now; it logs why it refuses.
    using EditGuard = std::function<bool()>;

    explicit AbstractWellDataTableModel(std::weak_ptr<Component> component, QObject* parent = nullptr);

    // Without a guard every change is taken.
    void set_edit_guard(EditGuard guard);

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    // Roles 0 and NameRole give the name, LabelRole the label, ColorRole the colour text.
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    // Name, label and colour; false when the text is already stored.
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // One new row of the kind.
    [[nodiscard]] virtual Row default_row() const = 0;

    // Null once the protocol dropped the component.
    [[nodiscard]] std::shared_ptr<Component const> component() const;
    [[nodiscard]] std::shared_ptr<Component> mutable_component();
    [[nodiscard]] Table const* table() const;
    [[nodiscard]] Table* mutable_table();

    [[nodiscard]] QString name() const;
    [[nodiscard]] QString label() const;
    [[nodiscard]] QString color() const;

    // True while the row still equals default_row().
    [[nodiscard]] bool is_default_row(int row) const;
    // The cell of the index's row in the named table column (an absent cell gives an invalid
    // QVariant); nothing when there is no such column or the row is too short.
    [[nodiscard]] std::optional<QVariant> table_value(QModelIndex const& index, std::string const& column) const;
    // Replaces that cell (rows are never lengthened); emits dataChanged and component_mutated.
    bool set_table_value(QModelIndex const& index, std::string const& column, std::optional<TableCell> cell);
    // Stores a typed number in the named column (format::read_typed_number): an empty value
    // empties the cell; a value that is no number is refused, logged, and the cell keeps its own.
    bool set_number_value(QModelIndex const& index, std::string const& column, QVariant const& value);
    [[nodiscard]] static std::optional<std::size_t> column_index(Table const& table, std::string const& name);
    [[nodiscard]] static int role_for_column(int column) { return column + ColorRole; }

public Q_SLOTS:
    void append();
    void pop();
    void remove(int row);
    // Grows the table with default rows to at least `count` rows.
    void ensure_rows(int count);
    // Removes the listed rows (each once, from the bottom up); rows outside the table are skipped.
    void remove_rows(std::vector<int> rows);
    void set_name(QString const& name);
    void set_label(QString const& label);
    void set_color(QString const& color);
    void notify_components_reset();
    // Pastes clipboard text (lines of tab-separated cells) from view cell (row, column) on, each
    // cell through setData; with `allow_grow` the table first grows to hold every line. A number
    // cell reads the current locale's form, else the decimal point, and keeps its value when it
    // reads neither; a blank text pastes nothing.
    void paste(int row, int column, QString const& text, bool allow_grow);
    void paste(int row, int column, QString const& text);

Q_SIGNALS:
    // The component's stored data changed (rows, cells, name, label, colour, unit).
    void component_mutated();
    // The name, label or colour changed, or the model was reset.
    void component_data_changed();
    void headers_changed();

protected:
    // Valid, and its row is a row of the table.
    [[nodiscard]] bool usable(QModelIndex const& index) const;
    // The edit guard's answer.
    [[nodiscard]] bool editable() const;

private:
    bool set_text_field(std::string Component::*field, QString const& text);
    void set_text_field_notified(std::string Component::*field, QString const& text, int role);

    std::weak_ptr<Component> component_;
    EditGuard edit_guard_;
};

} // namespace data::well_data

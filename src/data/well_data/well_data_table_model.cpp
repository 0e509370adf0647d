/*
 * Presents one component's stored table to Qt views and writes edits straight back into it. Each
 * access locks the weak reference afresh, so a dropped component reads as zero rows and refuses
 * writes. A write checks its target, asks the edit guard, changes the data and then emits
 * component_mutated; row changes are wrapped in Qt's begin and end calls. Pasted text is routed
 * through setData by role, and typed numbers pass through set_number_value to set_table_value.
 * Name, label and colour belong to the component, not to a row.
 */
#include "data/well_data/well_data_table_model.h"

#include "data/format/parse_double.h"
#include "data/table/table_qvariant.h"
#include "foundation/logging/logger.h"
#include "log/log_categories.h"
#include "utility/language_change.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace data::well_data {

namespace {

std::string utf8(QString const& text)
{
    return text.toStdString();
}

QString text_of(std::string const& text)
{
    return QString::fromStdString(text);
}

} // namespace

AbstractWellDataTableModel::AbstractWellDataTableModel(std::weak_ptr<Component> component, QObject* parent)
    : QAbstractTableModel(parent), component_(std::move(component))
{
    utility::on_language_change(this, [this] {
        // With no columns the last section would be -1, which is no range that can be announced.
        if (columnCount() >= 1)
            Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    });
}

void AbstractWellDataTableModel::set_edit_guard(EditGuard guard)
{
    edit_guard_ = std::move(guard);
}

bool AbstractWellDataTableModel::editable() const
{
    // Apart from paste, the edits ask this last, after their own checks, so a guard that logs its
    // refusal is not run for an edit that would change nothing anyway.
    return !edit_guard_ || edit_guard_();
}

int AbstractWellDataTableModel::rowCount(QModelIndex const& parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    if (parent.isValid())
        return 0;
    auto const* rows = table();
    return rows ? static_cast<int>(rows->rows.size()) : 0;
}

QVariant AbstractWellDataTableModel::data(QModelIndex const& index, int role) const
{
    auto const owned = component();
    if (!owned || !usable(index))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return text_of(owned->name);
    case LabelRole: return text_of(owned->label);
    case ColorRole: return text_of(owned->color_hex);
    default: return {};
    }
}

bool AbstractWellDataTableModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (!usable(index))
        return false;
    switch (role) {
    case NameRole: return set_text_field(&Component::name, value.toString());
    case LabelRole: return set_text_field(&Component::label, value.toString());
    case ColorRole: return set_text_field(&Component::color_hex, value.toString());
    default: return false;
    }
}

QHash<int, QByteArray> AbstractWellDataTableModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {NameRole, "name"}, {LabelRole, "label"}, {ColorRole, "color"}};
}

std::shared_ptr<AbstractWellDataTableModel::Component const> AbstractWellDataTableModel::component() const
{
    return component_.lock();
}

std::shared_ptr<AbstractWellDataTableModel::Component> AbstractWellDataTableModel::mutable_component()
{
    return component_.lock();
}

// The lock ends on return, so the pointer does not keep the component alive. Use it at once and do
// not store it; component() returns a shared pointer for holding on longer.
AbstractWellDataTableModel::Table const* AbstractWellDataTableModel::table() const
{
    auto const owned = component_.lock();
    return owned ? &owned->table : nullptr;
}

AbstractWellDataTableModel::Table* AbstractWellDataTableModel::mutable_table()
{
    auto const owned = component_.lock();
    return owned ? &owned->table : nullptr;
}

QString AbstractWellDataTableModel::name() const
{
    auto const owned = component();
    return owned ? text_of(owned->name) : QString();
}

QString AbstractWellDataTableModel::label() const
{
    auto const owned = component();
    return owned ? text_of(owned->label) : QString();
}

QString AbstractWellDataTableModel::color() const
{
    auto const owned = component();
    return owned ? text_of(owned->color_hex) : QString();
}

bool AbstractWellDataTableModel::is_default_row(int row) const
{
    auto const* rows = table();
    if (!rows || row < 0 || row >= static_cast<int>(rows->rows.size()))
        return false;
    auto const expected = default_row();
    auto const& actual = rows->rows[static_cast<std::size_t>(row)];
    if (expected.size() != actual.size())
        return false;
    // Cells are compared in their QVariant form, so two absent cells, both invalid QVariants,
    // count as equal.
    return std::ranges::equal(expected, actual, [](auto const& left, auto const& right) {
        return table::to_qvariant(left) == table::to_qvariant(right);
    });
}

std::optional<QVariant> AbstractWellDataTableModel::table_value(QModelIndex const& index,
                                                                std::string const& column) const
{
    auto const* rows = table();
    if (!rows || !usable(index))
        return std::nullopt;
    auto const position = column_index(*rows, column);
    auto const& cells = rows->rows[static_cast<std::size_t>(index.row())];
    // A row may hold fewer cells than there are column names: with three names and two cells, the
    // third column has position 2 and gives nothing instead of reading past the row's end.
    if (!position || *position >= cells.size())
        return std::nullopt;
    return table::to_qvariant(cells[*position]);
}

bool AbstractWellDataTableModel::set_table_value(QModelIndex const& index, std::string const& column,
                                                 std::optional<TableCell> cell)
{
    auto* rows = mutable_table();
    if (!rows || !usable(index))
        return false;
    auto const position = column_index(*rows, column);
    auto& cells = rows->rows[static_cast<std::size_t>(index.row())];
    if (!position || *position >= cells.size() || !editable())
        return false;
    cells[*position] = std::move(cell);
    // View column 0 is the colour, so table column 2 appears as view column 3. The empty role list
    // tells views that any role may have changed.
    auto const changed = this->index(index.row(), static_cast<int>(*position) + 1);
    Q_EMIT dataChanged(changed, changed, {});
    Q_EMIT component_mutated();
    return true;
}

bool AbstractWellDataTableModel::set_number_value(QModelIndex const& index, std::string const& column,
                                                  QVariant const& value)
{
    auto const typed = format::read_typed_number(value);
    if (!typed.accepted) {
        osr::foundation::logging::detail::logger(log_c_app())
            ->warn("The {} {} of component {} is no number and is not stored.", column, value.toString().toStdString(),
                   name().toStdString());
        return false;
    }
    // An accepted value without a number is an emptied field and becomes an absent cell. Row,
    // column and guard are checked in set_table_value.
    return set_table_value(index, column, typed.number ? std::optional(TableCell(*typed.number)) : std::nullopt);
}

// Gives the first match when a name occurs twice. The result is a table position, one less than
// the view column.
std::optional<std::size_t> AbstractWellDataTableModel::column_index(Table const& table, std::string const& name)
{
    auto const found = std::ranges::find(table.column_names, name);
    if (found == table.column_names.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - table.column_names.begin());
}

void AbstractWellDataTableModel::append()
{
    auto* rows = mutable_table();
    if (!rows || !editable())
        return;
    auto const row = static_cast<int>(rows->rows.size());
    // The new row's index is the old row count: a table of 3 rows announces row 3. Qt needs this
    // call before the vector grows and endInsertRows after it, or views and persistent indexes
    // lose step with the data.
    beginInsertRows({}, row, row);
    rows->rows.push_back(default_row());
    endInsertRows();
    Q_EMIT component_mutated();
}

void AbstractWellDataTableModel::pop()
{
    if (auto const count = rowCount(); count > 0)
        remove(count - 1);
}

void AbstractWellDataTableModel::remove(int row)
{
    auto* rows = mutable_table();
    if (!rows || row < 0 || row >= static_cast<int>(rows->rows.size()) || !editable())
        return;
    beginRemoveRows({}, row, row);
    rows->rows.erase(rows->rows.begin() + row);
    endRemoveRows();
    Q_EMIT component_mutated();
}

void AbstractWellDataTableModel::ensure_rows(int count)
{
    auto* rows = mutable_table();
    auto const current = rowCount();
    if (!rows || current >= count || !editable())
        return;
    // Both ends are inclusive: growing from 2 rows to 5 announces rows 2 to 4. The check above
    // keeps the range from being empty.
    beginInsertRows({}, current, count - 1);
    auto const filler = default_row();
    rows->rows.resize(static_cast<std::size_t>(count), filler);
    endInsertRows();
    Q_EMIT component_mutated();
}

void AbstractWellDataTableModel::remove_rows(std::vector<int> rows)
{
    auto* stored = mutable_table();
    auto const row_count = static_cast<int>(stored ? stored->rows.size() : 0);
    // A dropped component counts as zero rows, so this discards each request and the function
    // returns before the null table is touched.
    std::erase_if(rows, [row_count](int row) { return row < 0 || row >= row_count; });
    if (rows.empty() || !editable())
        return;
    // Descending order keeps the remaining indexes valid, as erasing a row moves only those below
    // it. In a table of 5 rows, the request 1, 4, 1, 9 is filtered to 1, 4, 1, sorted to 4, 1, 1
    // and reduced to 4, 1. The sort must come first because unique drops only neighbouring
    // repeats.
    std::ranges::sort(rows, std::greater<>());
    auto const duplicates = std::ranges::unique(rows);
    rows.erase(duplicates.begin(), duplicates.end());
    for (auto const row : rows) {
        // The rows need not be adjacent, so each gets its own begin and end pair, while
        // component_mutated follows once for the whole batch.
        beginRemoveRows({}, row, row);
        stored->rows.erase(stored->rows.begin() + row);
        endRemoveRows();
    }
    Q_EMIT component_mutated();
}

void AbstractWellDataTableModel::set_name(QString const& name)
{
    set_text_field_notified(&Component::name, name, NameRole);
}

void AbstractWellDataTableModel::set_label(QString const& label)
{
    set_text_field_notified(&Component::label, label, LabelRole);
}

void AbstractWellDataTableModel::set_color(QString const& color)
{
    set_text_field_notified(&Component::color_hex, color, ColorRole);
}

void AbstractWellDataTableModel::notify_components_reset()
{
    // Nothing happens between the two calls because the model keeps no copy of the data; the reset
    // only makes views read the component again.
    beginResetModel();
    endResetModel();
    Q_EMIT headers_changed();
    Q_EMIT component_data_changed();
}

void AbstractWellDataTableModel::paste(int row, int column, QString const& text, bool allow_grow)
{
    // An empty clipboard carries nothing to paste; it must not wipe the cell it lands on.
    auto const pasted = text.trimmed();
    if (pasted.isEmpty() || !editable())
        return;
    // A run of break characters counts as one break, so a Windows line end does not produce an
    // extra line and blank lines are dropped.
    static QRegularExpression const line_breaks(QStringLiteral("[\n\r]+"));
    auto const lines = pasted.split(line_breaks);
    // Pasting 4 lines at row 3 asks for 7 rows, enough for rows 3 to 6.
    if (allow_grow)
        ensure_rows(row + static_cast<int>(lines.size()));
    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        auto const target = row + line;
        // Without growth, the lines that would land below the last row are dropped. The row count
        // is read again for each line.
        if (row < 0 || target >= rowCount())
            return;
        // The role, not the index, selects the field, which is why the index stays at column 0.
        // View column 0 maps to ColorRole and column 1 to ColumnBaseRole. The base setData refuses
        // roles from ColumnBaseRole on, so a derived model has to handle them.
        auto const cells = lines[line].split(QLatin1Char('\t'));
        for (int cell = 0; cell < static_cast<int>(cells.size()); ++cell)
            setData(index(target, 0), QVariant(cells[cell].trimmed()), role_for_column(column + cell));
    }
}

void AbstractWellDataTableModel::paste(int row, int column, QString const& text)
{
    paste(row, column, text, true);
}

bool AbstractWellDataTableModel::usable(QModelIndex const& index) const
{
    // A valid index can be out of date after rows were removed, hence the comparison with the
    // current count, which is 0 once the component is gone.
    return index.isValid() && index.row() < rowCount();
}

bool AbstractWellDataTableModel::set_text_field(std::string Component::*field, QString const& text)
{
    auto const owned = mutable_component();
    auto value = utf8(text);
    // Storing the same text again emits no signal and leaves the guard unasked.
    if (!owned || (*owned).*field == value || !editable())
        return false;
    (*owned).*field = std::move(value);
    Q_EMIT component_mutated();
    Q_EMIT component_data_changed();
    return true;
}

// Used by the property setters. Each row shows the same component text, so dataChanged spans the
// whole table, limited to the one role.
void AbstractWellDataTableModel::set_text_field_notified(std::string Component::*field, QString const& text, int role)
{
    auto const owned = mutable_component();
    auto value = utf8(text);
    if (!owned || (*owned).*field == value || !editable())
        return;
    (*owned).*field = std::move(value);
    Q_EMIT component_mutated();
    // A table without view columns (a control) has no cell to name.
    if (auto const rows = rowCount(), columns = columnCount(); rows > 0 && columns > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, columns - 1), {role});
    Q_EMIT component_data_changed();
}

} // namespace data::well_data

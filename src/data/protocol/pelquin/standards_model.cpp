/*
 * Presents the standards of a regression protocol as a three-column table and turns cell edits,
 * row changes and pasted text into calls on the protocol. Reads go through standards_of(), which
 * fetches the list anew, so a row is checked against the current size before it is used. paste()
 * grows the table through append(), then hands each cell to paste_cell(), which writes through
 * setData(). Adding and removing rows is bracketed by Qt's begin and end calls, and whether the
 * protocol takes the change is settled before the begin call.
 */
#include "data/protocol/pelquin/standards_model.h"

#include "data/format/parse_double.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/well_data/labels.h"
#include "utility/language_change.h"

#include <fmt/format.h>

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <vector>

namespace data::protocol::pelquin {

namespace {

constexpr int column_count = 3;

bool in_regression(std::shared_ptr<PelquinProtocol> const& protocol)
{
    return protocol && protocol->analysis() == Analysis::Regression;
}

// Rows are announced before the protocol is asked: one that refuses (locked) must not be asked.
bool takes_row_changes(std::shared_ptr<PelquinProtocol> const& protocol)
{
    return in_regression(protocol) && !protocol->refuses_edit(RestrictionKey::EvaluationMethod);
}

// Outside the regression analysis a Pelquin protocol has no standards; asking it would only log
// an invalid access on every call of a view. Without a protocol there are none either.
std::vector<well_data::KnownLabel> standards_of(std::shared_ptr<PelquinProtocol> const& protocol)
{
    return in_regression(protocol) ? protocol->standards() : std::vector<well_data::KnownLabel>{};
}

// A NaN on either side counts as a difference, so clearing a concentration that is already empty
// still updates the standard.
bool same_concentration(float stored, float value)
{
    return !std::isnan(stored) && !std::isnan(value) && stored == value;
}

} // namespace

StandardsModel::StandardsModel(std::shared_ptr<PelquinProtocol> protocol, QObject* parent)
    : QAbstractTableModel(parent), protocol(std::move(protocol))
{
    utility::on_language_change(this, [this] { Q_EMIT headerDataChanged(Qt::Horizontal, 0, column_count - 1); });
    // The constructor parameter hides the member of the same name and has been moved from, so the
    // member must be reached through `this`.
    if (!this->protocol)
        return;
    // The model caches no rows, so an empty begin and end pair is enough to make views read the
    // protocol again.
    auto const reset = [this] {
        beginResetModel();
        endResetModel();
    };
    connect(this->protocol.get(), &PelquinProtocol::standards_reset, this, reset);
    // Leaving the regression takes every standard away; the protocol says so only on the way in.
    connect(this->protocol.get(), &BaseProtocol::analysis_changed, this, reset);
    // A record taken in place brings its own standards, announced by nothing else.
    connect(this->protocol.get(), &BaseProtocol::record_replaced, this, reset);
}

StandardsModel::~StandardsModel() = default;

int StandardsModel::rowCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(standards_of(protocol).size());
}

int StandardsModel::columnCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : column_count;
}

QVariant StandardsModel::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || index.row() < 0)
        return {};
    auto const standards = standards_of(protocol);
    if (static_cast<std::size_t>(index.row()) >= standards.size())
        return {};
    auto const& standard = standards[static_cast<std::size_t>(index.row())];
    // Column 1 becomes NameRole + 1, which is ValueRole; the enum order therefore has to follow
    // the column order.
    if (role == Qt::DisplayRole)
        role = NameRole + index.column();
    switch (role) {
    case NameRole: return QString::fromStdString(standard.name);
    case ValueRole: return QVariant::fromValue(standard.concentration);
    case UnitRole: return protocol->q_evaluation_unit();
    default: return {};
    }
}

bool StandardsModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
    // A row below rowCount() also proves that there is a protocol, since the table is empty
    // without one; the code below relies on it.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return false;
    if (role == UnitRole) {
        protocol->q_set_evaluation_unit(value.toString());
        // All rows show the protocol's one unit, so with 3 rows the range runs from (0, 0) to (2,
        // 2).
        Q_EMIT dataChanged(this->index(0, 0), this->index(rowCount() - 1, column_count - 1), {UnitRole});
        return true;
    }
    if (role != ValueRole)
        return false;
    auto converted = false;
    auto concentration = value.toFloat(&converted);
    if (!converted)
        concentration = std::numeric_limits<float>::quiet_NaN();
    auto const row = static_cast<std::size_t>(index.row());
    auto const stored = standards_of(protocol).at(row);
    if (same_concentration(stored.concentration, concentration))
        return true;
    well_data::KnownLabel label;
    label.name = stored.name;
    label.short_name = stored.short_name;
    label.concentration = concentration;
    protocol->update_standard(row, label);
    Q_EMIT dataChanged(index, index, {ValueRole});
    return true;
}

QVariant StandardsModel::headerData(int section, Qt::Orientation orientation, int /*role*/) const
{
    if (orientation == Qt::Horizontal) {
        switch (section) {
        case 0: return qtTrId("column-standard-id");
        case 1: return qtTrId("column-standard-concentration");
        case 2: return qtTrId("column-standard-unit");
        default: break;
        }
    }
    return QString();
}

QHash<int, QByteArray> StandardsModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {NameRole, "name"}, {ValueRole, "value"}, {UnitRole, "unit"}};
}

void StandardsModel::append()
{
    if (!takes_row_changes(protocol))
        return;
    auto const count = rowCount();
    beginInsertRows({}, count, count);
    well_data::KnownLabel label;
    // With 2 standards present the new one gets "#3" in its name but "ST_2" as its short name: the
    // first counts from 1, the second from 0.
    label.name = qtTrId("well-label-standard").append(QStringLiteral(" #%1").arg(count + 1)).toStdString();
    label.short_name = fmt::format("ST_{}", count);
    protocol->add_new_standard(label);
    endInsertRows();
}

void StandardsModel::pop()
{
    auto const count = rowCount();
    if (count < 1 || !takes_row_changes(protocol))
        return;
    beginRemoveRows({}, count - 1, count - 1);
    protocol->remove_last_standard();
    endRemoveRows();
}

void StandardsModel::remove(int row)
{
    if (row < 0 || row >= rowCount() || !takes_row_changes(protocol))
        return;
    beginRemoveRows({}, row, row);
    protocol->remove_standard(static_cast<std::size_t>(row));
    endRemoveRows();
}

void StandardsModel::paste(int row, int column, QString const& text, bool allow_grow)
{
    // An empty clipboard carries nothing to paste; it must not wipe the cell it lands on.
    auto const pasted = text.trimmed();
    if (pasted.isEmpty() || row < 0 || !takes_row_changes(protocol))
        return;
    // A run of breaks counts as one, so "1\r\n\r\n2" gives two lines and blank lines take up no
    // row.
    static QRegularExpression const line_breaks(QStringLiteral("[\n\r]+"));
    auto const lines = pasted.split(line_breaks);
    auto const needed = row + static_cast<int>(lines.size());
    // append() returns silently when row changes are refused, so the check at the top must come
    // before this loop, which would otherwise not end. With row 2, 3 lines and 3 standards,
    // `needed` is 5 and two are appended.
    while (allow_grow && rowCount() < needed)
        append();
    // Without growth, lines that would land below the last row are dropped.
    for (int line = 0; line < static_cast<int>(lines.size()) && row + line < rowCount(); ++line) {
        auto const cells = lines[line].split(QLatin1Char('\t'));
        // Past the last column index() yields an invalid index, whose column is -1, and
        // paste_cell() ignores it.
        for (int cell = 0; cell < static_cast<int>(cells.size()); ++cell)
            paste_cell(index(row + line, column + cell), cells[cell].trimmed());
    }
}

void StandardsModel::paste(int row, int column, QString const& text)
{
    paste(row, column, text, true);
}

// The name is the protocol's; a text that is no number keeps the concentration it lands on.
void StandardsModel::paste_cell(QModelIndex const& index, QString const& text)
{
    if (index.column() == 2) {
        setData(index, text, UnitRole);
        return;
    }
    if (index.column() != 1)
        return;
    // An accepted text without a number is passed on as NaN and so clears the concentration; a
    // rejected one leaves the cell alone.
    auto const typed = format::read_typed_number(text);
    if (typed.accepted)
        setData(index, typed.number ? *typed.number : std::numeric_limits<double>::quiet_NaN(), ValueRole);
}

} // namespace data::protocol::pelquin

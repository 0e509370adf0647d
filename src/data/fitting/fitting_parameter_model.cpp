/*
 * Presents a list of fitting parameters as a table of two columns, reading each answer from the
 * accessor at the moment it is asked. An edit goes from setData() to the accessor, whose change
 * signal comes back and is passed on as dataChanged, so the views refresh by the same path whoever
 * wrote the value. The accessor is held weakly and locked for each call. Swapping it either
 * refreshes the cells in place or resets the whole model, depending on the number of rows.
 */
#include "data/fitting/fitting_parameter_model.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/format/number_to_string.h"
#include "data/format/parse_double.h"
#include "foundation/logging/logger.h"
#include "log/log_categories.h"
#include "utility/language_change.h"


namespace data::fitting {

namespace {

using Parameter = osr::foundation::math::FittingParameter;

// Three significant digits, trailing zeros cut, no NaN text.
format::NumberDisplaySpec const& value_spec()
{
    static format::NumberDisplaySpec const spec{.format = 'g',
                                        .precision = 3,
                                        .truncate = true,
                                        .omit_group_separator = false,
                                        .nan_text = {},
                                        .prefix = {},
                                        .suffix = {},
                                        .infinity_mode = 3};
    return spec;
}

// A blank and the unit of the axis, squared for the square axes. Built by concatenation: in
// QString::arg the superscript two after a place marker would read as one of its digits.
QString unit_suffix(Parameter::Axis axis, FittingsParametersAccessor const& accessor)
{
    auto const concentration = QString::fromStdString(accessor.concentration_unit());
    auto const measurement = QString::fromStdString(accessor.measurement_unit());
    auto const squared = QStringLiteral("\u00B2");
    switch (axis) {
    case Parameter::Axis::XAxis: return QLatin1Char(' ') + concentration;
    case Parameter::Axis::YAxis: return QLatin1Char(' ') + measurement;
    case Parameter::Axis::XAxisSquare: return QLatin1Char(' ') + concentration + squared;
    case Parameter::Axis::YAxisSquare: return QLatin1Char(' ') + measurement + squared;
    // A parameter without an axis gets no suffix, not even the blank. With the unit 'nM', XAxis
    // gives ' nM' and XAxisSquare ' nM²'.
    case Parameter::Axis::NoAxis: break;
    }
    return {};
}

int type_number(std::optional<Parameter> const& parameter)
{
    // A row without a parameter counts as Base, the value that flags() treats as editable; a write
    // to it is still refused, as the accessor finds nothing at that index.
    if (!parameter)
        return FittingParameterModel::Base;
    auto const type = static_cast<int>(parameter->type);
    // Stored numbers outside 0 to 3 are shown as Internal, so a 7 becomes 2 and its value is not
    // offered for editing.
    auto const known = type >= FittingParameterModel::Base && type <= FittingParameterModel::Limit;
    return known ? type : FittingParameterModel::Internal;
}

} // namespace

FittingParameterModel::FittingParameterModel(std::weak_ptr<FittingsParametersAccessor> accessor, QObject* parent)
    : QAbstractTableModel(parent)
{
    // The header texts are looked up by qtTrId on every headerData() call, so after a language
    // change the views only need to be told to ask again.
    utility::on_language_change(this, [this] {
        if (columnCount() > 0)
            Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    });
    set_fitting_parameters(std::move(accessor));
}

FittingParameterModel::~FittingParameterModel() = default;

void FittingParameterModel::set_fitting_parameters(std::weak_ptr<FittingsParametersAccessor> accessor)
{
    auto const current = accessor_.lock();
    auto const next = accessor.lock();
    // Counted while accessor_ is still the old one. The lambda keeps this number, which is right
    // for the new list too, since it only runs for the same accessor or for a list of equal
    // length.
    auto const rows = rowCount();
    auto const all_cells_changed = [this, rows] {
        if (rows > 0)
            Q_EMIT dataChanged(index(0, 0), index(rows - 1, columnCount() - 1), {});
    };
    if (current == next) {
        all_cells_changed();
        return;
    }
    // Five rows replaced by five keep the views; five replaced by four, or a table that was empty
    // before, go through a reset. The reset has to begin before accessor_ is replaced, because
    // rowCount() answers from it and would otherwise change unannounced.
    auto const keep = next && rows > 0 && next->count() == static_cast<std::size_t>(rows);
    // Without this, a former accessor that lives on would still reset or refresh the table for a
    // list no longer shown.
    if (current)
        disconnect(current.get(), nullptr, this, nullptr);
    if (!keep)
        beginResetModel();
    accessor_ = std::move(accessor);
    connect_accessor();
    if (keep) {
        all_cells_changed();
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    } else {
        endResetModel();
    }
}

void FittingParameterModel::connect_accessor()
{
    auto const accessor = accessor_.lock();
    if (!accessor)
        return;
    connect(accessor.get(), &FittingsParametersAccessor::parameters_reset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(accessor.get(), &FittingsParametersAccessor::parameter_changed, this, [this](std::size_t row) {
        // The field shows the display text, so it is announced with the number.
        auto const model_row = static_cast<int>(row);
        // TypeRole is left out because the accessor's single-parameter writers change only the
        // value or the bounds, never the type.
        Q_EMIT dataChanged(index(model_row, 0), index(model_row, 1), {Qt::DisplayRole, NameRole, ValueRole});
    });
}

int FittingParameterModel::rowCount(QModelIndex const& parent) const
{
    if (parent.isValid())
        return 0;
    auto const accessor = accessor_.lock();
    return accessor ? static_cast<int>(accessor->count()) : 0;
}

int FittingParameterModel::columnCount(QModelIndex const& /*parent*/) const
{
    return 2;
}

QVariant FittingParameterModel::data(QModelIndex const& index, int role) const
{
    auto const accessor = accessor_.lock();
    if (!index.isValid() || !accessor)
        return {};
    auto const row = static_cast<std::size_t>(index.row());
    // Answered before the columns are told apart, so both columns report the type; flags() asks
    // for it with an index of column 1.
    if (role == TypeRole)
        return type_number(accessor->parameter(row));
    if (index.column() == 0) {
        auto const parameter = accessor->parameter(row);
        return parameter ? QString::fromStdString(parameter->name) : QString();
    }
    if (index.column() == 1)
        return value_data(row, role);
    return {};
}

QVariant FittingParameterModel::value_data(std::size_t row, int role) const
{
    // Not tested for null: data() calls this while holding its own lock on the accessor, which
    // keeps it alive. Another caller would have to do the same.
    auto const accessor = accessor_.lock();
    auto const parameter = accessor->parameter(row);
    if (!parameter || !parameter->value)
        return {};
    // The stored value is a variant; one that holds something other than a double shows as an
    // empty cell.
    auto const* number = std::get_if<double>(&*parameter->value);
    if (number == nullptr)
        return {};
    // These two roles give the text with its unit, the remaining ones the unrounded number, so an
    // editor reading ValueRole does not start from three digits.
    if (role == Qt::DisplayRole || role == NameRole)
        return format::number_to_string(*number, value_spec()) + unit_suffix(parameter->axis, *accessor);
    return *number;
}

bool FittingParameterModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (!index.isValid() || index.column() != 1 || role != ValueRole)
        return false;
    auto const accessor = accessor_.lock();
    if (!accessor)
        return false;
    auto const typed = format::read_typed_number(value);
    if (!typed.accepted) {
        osr::foundation::logging::detail::logger(log_c_app())
            ->warn("The fitting parameter value {} is no number and is not stored.", value.toString().toStdString());
        return false;
    }
    // No dataChanged here: a successful write makes the accessor emit parameter_changed, which
    // connect_accessor() has tied to it. The result is false when the row is gone or the write
    // guard refuses.
    return accessor->set_parameter_value(static_cast<std::size_t>(index.row()), typed.number);
}

QVariant FittingParameterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == NameRole)) {
        if (section == 0)
            return qtTrId("column-fitting-parameter-name");
        if (section == 1)
            return qtTrId("column-fitting-parameter-value");
    }
    return QString();
}

QHash<int, QByteArray> FittingParameterModel::roleNames() const
{
    // This map replaces the base class's, so DisplayRole has to be listed again for QML to reach
    // it as 'display'.
    return {{Qt::DisplayRole, "display"}, {NameRole, "name"}, {ValueRole, "value"}, {TypeRole, "type"}};
}

Qt::ItemFlags FittingParameterModel::flags(QModelIndex const& index) const
{
    auto flags = QAbstractTableModel::flags(index);
    if (index.column() == 1) {
        auto const type = data(index, TypeRole).toInt();
        if (type == Base || type == Limit)
            flags |= Qt::ItemIsEditable;
    }
    return flags;
}

} // namespace data::fitting

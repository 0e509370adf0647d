/*
 * Holds the progress rows of a firmware update for a view. `reset()` replaces all rows, after
 * which the two setters change one row in place and announce just the roles they touched.
 */
#include "foundation/device/firmware_update_steps.h"

namespace osr::foundation::device {

int FirmwareUpdateSteps::rowCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(steps_.size());
}

QVariant FirmwareUpdateSteps::data(QModelIndex const& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    auto const& step = steps_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole:
        return step.name;
    case DoneRole:
        return step.done;
    case CurrentProgressRole:
        return step.current;
    case MaxProgressRole:
        return step.maximum;
    default:
        return {};
    }
}

QHash<int, QByteArray> FirmwareUpdateSteps::roleNames() const
{
    return {{NameRole, "name"}, {DoneRole, "done"}, {CurrentProgressRole, "currentProgress"}, {MaxProgressRole, "maxProgress"}};
}

void FirmwareUpdateSteps::reset(QStringList const& names)
{
    beginResetModel();
    steps_.clear();
    // The other fields take their defaults, so each step starts with progress 0 and maximum -1.
    for (auto const& name : names)
        steps_.push_back({.name = name});
    endResetModel();
}

void FirmwareUpdateSteps::set_progress(int row, double current, double maximum)
{
    // `at()` throws `std::out_of_range` for a row that does not exist, also before the first
    // reset.
    auto& step = steps_.at(static_cast<std::size_t>(row));
    step.current = current;
    step.maximum = maximum;
    Q_EMIT dataChanged(index(row), index(row), {CurrentProgressRole, MaxProgressRole});
}

void FirmwareUpdateSteps::set_done(int row)
{
    auto& step = steps_.at(static_cast<std::size_t>(row));
    step.done = true;
    // Fills the bar: 3 of 5 becomes 5 of 5. An indeterminate step, with maximum -1, keeps its
    // current value.
    if (step.maximum > 0)
        step.current = step.maximum;
    Q_EMIT dataChanged(index(row), index(row), {DoneRole, CurrentProgressRole});
}

} // namespace osr::foundation::device

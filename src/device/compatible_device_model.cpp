/*
 * Passes a reader list through row for row, answers the compatible and busy roles itself and
 * leaves other roles to the source. Row changes, source data changes and a new predicate each
 * queue a recomputation, which scans the rows through data() and announces the first compatible
 * row only when it has moved.
 */
#include "device/compatible_device_model.h"

#include "log/log_categories.h"

#include "foundation/logging/logger.h"

namespace device {

CompatibleDeviceModel::CompatibleDeviceModel(QAbstractItemModel* source, Busy busy, QObject* parent)
    : QIdentityProxyModel(parent)
    , busy_(std::move(busy))
{
    // The reset raised here comes before the connections and queues nothing. The first row stays
    // -1, which fits, as no row is compatible until a predicate is set.
    setSourceModel(source);
    connect(this, &QAbstractItemModel::modelReset, this, &CompatibleDeviceModel::post_first_compatible_row_update);
    connect(this, &QAbstractItemModel::rowsInserted, this, &CompatibleDeviceModel::post_first_compatible_row_update);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CompatibleDeviceModel::post_first_compatible_row_update);
    // Connected to the source rather than to this model, because the update emits this model's own
    // dataChanged and would otherwise queue itself again.
    connect(source, &QAbstractItemModel::dataChanged, this, &CompatibleDeviceModel::post_first_compatible_row_update);
}

CompatibleDeviceModel::~CompatibleDeviceModel() = default;

void CompatibleDeviceModel::set_compatibility_function(Compatibility&& predicate, QString blocker_tr_id)
{
    compatible_ = std::move(predicate);
    // Handled before the row check, so a new blocker is announced even when no reader is listed.
    if (blocker_tr_id != blocker_tr_id_) {
        blocker_tr_id_ = std::move(blocker_tr_id);
        Q_EMIT blocker_tr_id_changed();
    }
    if (rowCount() < 1)
        return;
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {CompatibleRole});
    post_first_compatible_row_update();
}

int CompatibleDeviceModel::first_compatible_row_index() const
{
    return first_compatible_row_;
}

QString CompatibleDeviceModel::blocker_tr_id() const
{
    return blocker_tr_id_;
}

QVariant CompatibleDeviceModel::data(QModelIndex const& index, int role) const
{
    auto const source_index = mapToSource(index);
    auto const* device = device_at(source_index);
    if (device == nullptr) {
        app_log()->warn("Backing device model returned a nullptr");
        return {};
    }
    switch (role) {
    case BusyRole:
        return busy_ && busy_(*device);
    case CompatibleRole: {
        // A reader of no known model is compatible with nothing.
        auto const type = source_index.data(TypedDeviceModel::TypeRole);
        if (!compatible_ || !type.isValid())
            return false;
        return compatible_(device, type.value<TypedDeviceModel::DeviceType>());
    }
    default:
        return source_index.data(role);
    }
}

QHash<int, QByteArray> CompatibleDeviceModel::roleNames() const
{
    auto names = QIdentityProxyModel::roleNames();
    names.insert(CompatibleRole, "compatible");
    names.insert(BusyRole, "busy");
    return names;
}

void CompatibleDeviceModel::on_busy_changed()
{
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {BusyRole});
}

// Every trigger posts its own update; those after the first find nothing changed.
void CompatibleDeviceModel::post_first_compatible_row_update()
{
    // The queued call runs after the current change has been fully handled, and Qt drops it if
    // this model is destroyed first.
    QMetaObject::invokeMethod(this, [this] { update_first_compatible_row(); }, Qt::QueuedConnection);
}

void CompatibleDeviceModel::update_first_compatible_row()
{
    // Rows answering false, true, true give 1; with no compatible row, or no rows at all, the
    // result is -1.
    int first = -1;
    for (int row = 0; row < rowCount() && first < 0; ++row)
        if (data(index(row, 0), CompatibleRole).toBool())
            first = row;
    if (first == first_compatible_row_)
        return;
    // Stored before the signals go out, so a handler that calls first_compatible_row_index() gets
    // the new row.
    first_compatible_row_ = first;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {CompatibleRole});
    Q_EMIT first_compatible_row_index_changed(first);
}

} // namespace device

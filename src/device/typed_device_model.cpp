/*
 * Passes the source list through row for row and answers one extra role, the reader's type, worked
 * out afresh on each request rather than stored. Since nothing is cached, the model only has to
 * tell views when to ask again: it watches the feature signal of the listed readers and, when a
 * variant feature is gained, emits a change for that reader's row. Rows present at construction
 * and rows inserted later go through the same watching step.
 */
#include "device/typed_device_model.h"

#include "device/reader_types.h"

#include "log/log_categories.h"

#include "devices/device.h"
#include "foundation/device/device_model.h"
#include "foundation/logging/logger.h"

namespace device {

namespace {

using osr::devices::Device;

constexpr int device_role = osr::foundation::device::DeviceModel::DeviceRole;

} // namespace

Device* device_at(QModelIndex const& index)
{
    return index.model() == nullptr ? nullptr : index.data(device_role).value<Device*>();
}

TypedDeviceModel::TypedDeviceModel(osr::foundation::device::DeviceModel* source, QObject* parent)
    : QIdentityProxyModel(parent)
{
    setSourceModel(source);
    // Rows the source already holds raise no insert signal here, so they are watched directly; for
    // an empty source the last row is -1 and the loop does not run.
    watch_rows(0, rowCount() - 1);
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](QModelIndex const& parent_index, int first, int last) {
                if (!parent_index.isValid())
                    watch_rows(first, last);
            });
}

TypedDeviceModel::~TypedDeviceModel() = default;

std::optional<TypedDeviceModel::DeviceType> TypedDeviceModel::device_type(Device const& device)
{
    auto const* type = reader_type(device);
    return type == nullptr ? std::nullopt : std::optional(type->type);
}

QVariant TypedDeviceModel::data(QModelIndex const& index, int role) const
{
    auto const source_index = mapToSource(index);
    auto const* device = device_at(source_index);
    if (device == nullptr) {
        app_log()->warn("Backing device model returned a nullptr");
        return {};
    }
    if (role != TypeRole)
        return source_index.data(role);
    auto const type = device_type(*device);
    return type ? QVariant::fromValue(*type) : QVariant();
}

QHash<int, QByteArray> TypedDeviceModel::roleNames() const
{
    auto names = QIdentityProxyModel::roleNames();
    names.insert(TypeRole, "type");
    return names;
}

// A reader gains a feature that sets its type apart after it was listed: its row's type changes. The
// connection lives as long as the reader or this model.
void TypedDeviceModel::watch_rows(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        auto* device = data(index(row, 0), device_role).value<Device*>();
        if (device == nullptr) {
            app_log()->error("There is no device in row {} the model", row);
            continue;
        }
        connect(device, &Device::featuresChanged, this,
                [this, device](Device::DeviceFeature feature) { on_features_changed(device, feature); });
    }
}

void TypedDeviceModel::on_features_changed(Device const* device, int feature)
{
    // The signal names a feature but not whether it is now present, so the reader is asked.
    if (!is_variant_feature(feature) || !device->hasFeature(static_cast<Device::DeviceFeature>(feature)))
        return;
    // The row is searched for by pointer, since the row number at connection time may have shifted
    // through later inserts or removals.
    for (int row = 0; row < rowCount(); ++row) {
        if (data(index(row, 0), device_role).value<Device*>() == device) {
            Q_EMIT dataChanged(index(row, 0), index(row, 0), {TypeRole});
            return;
        }
    }
    app_log()->warn("Device was not found");
}

} // namespace device

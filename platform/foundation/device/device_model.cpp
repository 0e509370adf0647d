/*
 * Keeps a row of reader plus firmware updater for each listed device and turns device signals into
 * row changes. `set_devices()` compares the new list with the rows, removing and appending through
 * the private struct, which also connects and disconnects the signals. Apart from the updater,
 * nothing about a reader is stored: `data()` asks the device at each call, so views learn of a
 * change only through `dataChanged`. The updaters share the cache held here and count open readers
 * of their type through a callback into the rows.
 */
#include "foundation/device/device_model.h"

#include "devices/device.h"
#include "devices/slot_status.h"
#include "foundation/device/firmware_update_cache.h"
#include "foundation/device/firmware_updater.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <QQmlEngine>

#include <algorithm>

namespace osr::foundation::device {

namespace {

using osr::devices::Device;

// The roles whose value comes from a feature's descriptor or presence.
QList<int> roles_of(Device::DeviceFeature feature)
{
    // The firmware descriptor touches two roles because views show the corrupted flag beside the
    // version. Features without a role give an empty list, which `changed()` drops.
    switch (feature) {
    case Device::DF_Calibration:
        return {DeviceModel::InitializedRole};
    case Device::DF_SlotStatus:
        return {DeviceModel::OccupiedRole};
    case Device::DF_FirmwareVersion:
        return {DeviceModel::FirmwareRole, DeviceModel::CorruptedFirmwareRole};
    case Device::DF_Temperature:
        return {DeviceModel::TemperatureRole};
    case Device::DF_PartsAlignment:
        return {DeviceModel::PartsAlignedRole};
    default:
        return {};
    }
}

// A missing or unconvertible descriptor gives an invalid variant, so a view can tell "unknown"
// from a real false or 0.
QVariant descriptor_or_nothing(Device const& device, Device::DeviceFeature feature, QMetaType type)
{
    auto value = device.descriptor(feature);
    if (!value.isValid() || !value.convert(type))
        return {};
    return value;
}

DeviceModel::Occupancy occupancy(Device const& device)
{
    auto const slot = device.descriptor(Device::DF_SlotStatus);
    if (!slot.isValid())
        return DeviceModel::Undetermined;
    return slot.value<osr::devices::SlotStatus>() == osr::devices::SlotStatus::Occupied ? DeviceModel::Occupied
                                                                                       : DeviceModel::Empty;
}

} // namespace

namespace detail {

struct DeviceRow {
    std::shared_ptr<Device> device;
    // A child of the model, yet deleted by hand in `remove()` and in the model's destructor.
    FirmwareUpdater* updater = nullptr;
};

struct DeviceModelPrivate {
    DeviceModel* q;
    FirmwareUpdateCache cache;
    std::vector<DeviceRow> rows;

    [[nodiscard]] int row_of(Device const* device) const
    {
        // Compares addresses, so two device objects with the same serial would count as different
        // readers.
        auto const found =
            std::ranges::find_if(rows, [device](DeviceRow const& row) { return row.device.get() == device; });
        return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    }

    // Counts the others only: with two open readers of a type and a closed one, each open reader
    // gets 1 and the closed one 2.
    [[nodiscard]] int similar_open_devices(Device const& device) const
    {
        return static_cast<int>(std::ranges::count_if(rows, [&device](DeviceRow const& row) {
            return row.device.get() != &device && row.device->isOpen() &&
                   row.device->deviceInfo().deviceType() == device.deviceInfo().deviceType();
        }));
    }

    void changed(Device const* device, QList<int> const& roles)
    {
        auto const row = row_of(device);
        // Qt takes an empty role list to mean that all roles changed, so it must not reach the
        // signal.
        if (row < 0 || roles.isEmpty())
            return;
        Q_EMIT q->dataChanged(q->index(row), q->index(row), roles);
    }

    // Opening or closing one reader alters the count of the others, so the signal spans all rows.
    // An empty model has no first or last index to name.
    void similar_open_devices_changed()
    {
        if (!rows.empty())
            Q_EMIT q->dataChanged(q->index(0), q->index(static_cast<int>(rows.size()) - 1),
                                  {DeviceModel::SimilarOpenDevicesRole});
    }

    // The slots capture the device, not its row: rows shift when an earlier one is removed, so
    // `changed()` looks the row up at each signal.
    void watch(Device* device)
    {
        QObject::connect(device, &Device::descriptorChanged, q,
                         [this, device](Device::DeviceFeature feature) { changed(device, roles_of(feature)); });
        QObject::connect(device, &Device::featuresChanged, q,
                         [this, device](Device::DeviceFeature feature) { changed(device, roles_of(feature)); });
        QObject::connect(device, &Device::referenceNumberChanged, q,
                         [this, device] { changed(device, {DeviceModel::ReferenceNumberRole}); });
        QObject::connect(device, &Device::isOpenChanged, q, [this, device] {
            changed(device, {DeviceModel::OpenRole});
            similar_open_devices_changed();
        });
    }

    static void log(char const* what, Device const& device)
    {
        logging::detail::logger(log_c_foundation())
            ->info("{} {} {} ({})", what, device.name().toStdString(), device.serial().toStdString(),
                   device.deviceInfo().driver().toStdString());
    }

    void remove(int row)
    {
        q->beginRemoveRows({}, row, row);
        // A copy, because the device and the updater are still needed after the row is erased.
        auto const removed = rows[static_cast<std::size_t>(row)];
        log("Device removed:", *removed.device);
        rows.erase(rows.begin() + row);
        // The device may live on with its other owners; this cuts all its connections to the model
        // but leaves those to the updater.
        QObject::disconnect(removed.device.get(), nullptr, q, nullptr);
        // Deferred, since bindings may still refer to the updater while the removal is being
        // announced. Until then it keeps the device alive through its own shared pointer.
        removed.updater->deleteLater();
        q->endRemoveRows();
    }

    void append(std::shared_ptr<Device> const& device)
    {
        auto const row = static_cast<int>(rows.size());
        q->beginInsertRows({}, row, row);
        // The raw pointer in the callback stays valid because the updater itself shares ownership
        // of the device. The count is taken afresh at each call, so it reflects the readers open
        // at that moment.
        auto* updater = new FirmwareUpdater(device, cache, [this, raw = device.get()] { return similar_open_devices(*raw); }, q);
        // Rows hand both to QML, which must never take them over: the device belongs to its
        // shared owners, the updater to this model.
        QQmlEngine::setObjectOwnership(device.get(), QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(updater, QQmlEngine::CppOwnership);
        rows.push_back({device, updater});
        watch(device.get());
        log("Device listed:", *device);
        q->endInsertRows();
    }
};

} // namespace detail

DeviceModel::DeviceModel(QObject* parent) : QAbstractListModel(parent), d(std::make_unique<detail::DeviceModelPrivate>())
{
    // Every signal and row announcement goes through this pointer, so it must be set before the
    // first `set_devices()`.
    d->q = this;
}

// The updaters refer to the cache and the rows inside `d`. Left to the QObject base they would be
// deleted only after `d` is gone, so they go first.
DeviceModel::~DeviceModel()
{
    for (auto const& row : d->rows) {
        QObject::disconnect(row.device.get(), nullptr, this, nullptr);
        delete row.updater;
    }
}

int DeviceModel::rowCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(d->rows.size());
}

QVariant DeviceModel::data(QModelIndex const& index, int role) const
{
    // Turns away indexes that are invalid, out of range, nested or of another model, which keeps
    // the row lookup below within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    auto const& row = d->rows[static_cast<std::size_t>(index.row())];
    auto const& device = *row.device;
    switch (role) {
    case DeviceRole:
        return QVariant::fromValue(row.device.get());
    case SerialRole:
        return device.serial();
    case FirmwareRole:
        // Without a firmware descriptor this is an empty text, not a missing value.
        return device.descriptor(Device::DF_FirmwareVersion).toString();
    case Qt::DisplayRole:
    case NameRole:
        return device.name();
    case InitializedRole:
        return descriptor_or_nothing(device, Device::DF_Calibration, QMetaType::fromType<bool>());
    case ReferenceNumberRole:
        return device.referenceNumber();
    case OccupiedRole:
        // Passed as a plain number, 0 to 2, which QML can compare with the enum values.
        return static_cast<int>(occupancy(device));
    case UpdaterRole:
        return QVariant::fromValue(row.updater);
    case SimilarOpenDevicesRole:
        // Recounted over all rows at each read; views refresh it only when
        // `similar_open_devices_changed()` signals.
        return d->similar_open_devices(device);
    case CorruptedFirmwareRole:
        return device.firmwareCorrupted();
    case OpenRole:
        return device.isOpen();
    case ConnectionIconRole:
        return QStringLiteral("usb");
    case PartsAlignedRole:
        return descriptor_or_nothing(device, Device::DF_PartsAlignment, QMetaType::fromType<bool>());
    case TemperatureRole:
        return descriptor_or_nothing(device, Device::DF_Temperature, QMetaType::fromType<double>());
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceModel::roleNames() const
{
    // Replaces Qt's default names, so QML reaches the display text as "name" only.
    return {
        {DeviceRole, "device"},
        {SerialRole, "serial"},
        {FirmwareRole, "firmware"},
        {NameRole, "name"},
        {InitializedRole, "initialized"},
        {ReferenceNumberRole, "refNo"},
        {OccupiedRole, "occupied"},
        {UpdaterRole, "updater"},
        {SimilarOpenDevicesRole, "similarOpenDevices"},
        {CorruptedFirmwareRole, "corruptedFirmware"},
        {OpenRole, "open"},
        {ConnectionIconRole, "connectionIcon"},
        {PartsAlignedRole, "partsAligned"},
        {TemperatureRole, "temperature"},
    };
}

FirmwareUpdateCache& DeviceModel::firmware_update_cache()
{
    return d->cache;
}

// A row out of range gives an empty pointer; otherwise the caller shares ownership and may keep
// the device after its row is gone.
std::shared_ptr<osr::devices::Device> DeviceModel::device(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return d->rows[static_cast<std::size_t>(row)].device;
}

void DeviceModel::set_devices(std::vector<std::shared_ptr<osr::devices::Device>> const& devices)
{
    // Must be found out before the removal below, after which no such row is left.
    auto const removed_any = std::ranges::any_of(d->rows, [&devices](detail::DeviceRow const& row) {
        return std::ranges::find(devices, row.device) == devices.end();
    });
    // Runs from the last row up so that a removal does not shift rows still to be visited. With
    // rows A, B, C and the new list C, D, it removes row 1, then row 0; C becomes row 0 and D is
    // appended as row 1.
    for (auto row = rowCount() - 1; row >= 0; --row)
        if (std::ranges::find(devices, d->rows[static_cast<std::size_t>(row)].device) == devices.end())
            d->remove(row);
    auto const count_before = rowCount();
    // Readers already listed keep their row and updater. A device given twice gets one row, as the
    // second pass finds the first.
    for (auto const& device : devices)
        if (d->row_of(device.get()) < 0)
            d->append(device);
    // An unchanged list emits nothing, so the regular polls do not make views refresh.
    if (removed_any || rowCount() != count_before)
        d->similar_open_devices_changed();
}

} // namespace osr::foundation::device

#pragma once

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace osr::devices {
class Device;
}

namespace osr::foundation::device {

class FirmwareUpdateCache;

namespace detail {
struct DeviceModelPrivate;
}

// The readers the device manager knows, one row per reader, in the order they were found. The
// rows follow each reader's state: a changed descriptor, feature, connection or reference
// number gives `dataChanged` with the roles it touches. Also the QML enum holder "DeviceModel"
// of "Ostrel.Foundation" for the slot occupancy. GUI thread only.
class DeviceModel : public QAbstractListModel {
    Q_OBJECT

public:
    // What the reader's slot holds, as the `occupied` role gives it.
    enum Occupancy { Empty = 0, Occupied = 1, Undetermined = 2 };
    Q_ENUM(Occupancy)

    enum Role {
        DeviceRole = Qt::UserRole + 1, // 257 "device": osr::devices::Device*
        SerialRole,                    // 258 "serial": text
        FirmwareRole,                  // 259 "firmware": version text
        NameRole,                      // 260 "name": text
        InitializedRole,               // 261 "initialized": bool; no value for readers without calibration
        ReferenceNumberRole,           // 262 "refNo": product reference number
        OccupiedRole,                  // 263 "occupied": Occupancy
        UpdaterRole,                   // 264 "updater": FirmwareUpdater*
        SimilarOpenDevicesRole,        // 265 "similarOpenDevices": other open readers of the same type
        CorruptedFirmwareRole,         // 266 "corruptedFirmware": bool
        OpenRole,                      // 267 "open": bool
        ConnectionIconRole,            // 268 "connectionIcon": "usb"
        PartsAlignedRole,              // 269 "partsAligned": bool; no value when the reader cannot tell
        TemperatureRole,               // 270 "temperature": degrees Celsius; no value when the reader cannot tell
    };
    Q_ENUM(Role)

    explicit DeviceModel(QObject* parent = nullptr);
    ~DeviceModel() override;

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    FirmwareUpdateCache& firmware_update_cache();
    [[nodiscard]] std::shared_ptr<osr::devices::Device> device(int row) const;

    // Makes the rows follow `devices`: rows of readers no longer there are removed (announced by
    // `rowsAboutToBeRemoved`), new readers are appended (`rowsInserted`).
    void set_devices(std::vector<std::shared_ptr<osr::devices::Device>> const& devices);

private:
    friend struct detail::DeviceModelPrivate;
    std::unique_ptr<detail::DeviceModelPrivate> d;
};

} // namespace osr::foundation::device

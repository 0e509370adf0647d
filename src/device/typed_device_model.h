#pragma once

// The connected readers with their device model. An identity proxy over the device manager's list
// that adds the role "type"; the pages pick a reader's picture and status delegate by it, and the
// controllers offer the protocols of the reader's model. The types come from what the reader models
// registered (reader_types.h); a reader may gain the feature that makes it another type of its
// model after it was listed: its row then reports the changed type. GUI thread only.

#include <QIdentityProxyModel>

#include <optional>

namespace osr::devices {
class Device;
}

namespace osr::foundation::device {
class DeviceModel;
}

namespace device {

class TypedDeviceModel : public QIdentityProxyModel {
    Q_OBJECT

public:
    enum Role { TypeRole = Qt::UserRole + 1001 }; // 1257 "type": DeviceType
    Q_ENUM(Role)
    enum class DeviceType { Pelquin = 0, Zorvane = 1, ZorvaneAuto = 2, Miravex = 3 };
    Q_ENUM(DeviceType)

    explicit TypedDeviceModel(osr::foundation::device::DeviceModel* source, QObject* parent = nullptr);
    ~TypedDeviceModel() override;

    // The reader's registered type (reader_types.h); none for a reader of no registered type.
    [[nodiscard]] static std::optional<DeviceType> device_type(osr::devices::Device const& device);

    // Every role of a row whose source holds no reader is invalid (and warned).
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    void watch_rows(int first, int last);
    void on_features_changed(osr::devices::Device const* device, int feature);
};

// The reader a model row holds (role 257 of the device manager's list), or null.
[[nodiscard]] osr::devices::Device* device_at(QModelIndex const& index);

} // namespace device

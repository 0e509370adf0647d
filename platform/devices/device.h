#pragma once

#include "devices/device_info.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace osr::devices {

namespace detail {
struct DevicePrivate;
}

// A connected reader. Everything is addressed by feature: a feature has a descriptor (its current
// state), a configuration (used by the next execution) and can be executed; every `execute(f)` is
// answered by exactly one `executed(f, ok, value)`, later, on the GUI thread. Signals arrive in
// the order the reader reports them. Devices live on the GUI thread and are owned through shared
// pointers (by the device manager and the source that discovered them).
class Device : public QObject, public std::enable_shared_from_this<Device> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString serial READ serial CONSTANT)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(int errorCode READ errorCode NOTIFY errorChanged)
    Q_PROPERTY(QString errorTrId READ errorTrId NOTIFY errorChanged)
    Q_PROPERTY(QString errorAdditionalInfoTrId READ errorAdditionalInfoTrId NOTIFY errorChanged)
    Q_PROPERTY(QVariantList availableFeatures READ availableFeatures NOTIFY availableFeaturesChanged)

public:
    enum DeviceFeature {
        DF_AbsorbanceMeasurement = 2,   // descriptor: supported wavelengths (QList<int>); result: float or QList<float>
        DF_FluorescenceMeasurement = 4, // descriptor: FluorescenceMeasurement_descriptor; result: FluorescenceMeasurement_result
        DF_Calibration = 5,             // descriptor: bool, true once initialised
        DF_SlotStatus = 6,              // descriptor and result: SlotStatus
        DF_FirmwareVersion = 7,         // descriptor: version text
        DF_Temperature = 8,             // descriptor: double, degrees Celsius
        DF_DeviceType = 9,              // descriptor: type text
        DF_ReadoutOrientation = 10,     // descriptor and result: Orientation_result
        DF_PlatePresence = 11,          // descriptor: bool, a plate is detected
        DF_PartsAlignment = 12,         // descriptor: bool, the carrier is closed and aligned
        DF_Diagnostics = 13,            // descriptor: report bytes; transient: [value, max] (max 0: indeterminate)
        DF_FirmwareUpdate = 14,         // configuration: target version text; transient: [value, max]
    };
    Q_ENUM(DeviceFeature)

    // Who a reader is, as a concrete device hands it to this base.
    struct Identity {
        QString name;
        QString serial;
        QString location;
        QString driver;
        QString device_type;
        QString reference_number;
    };

    // The error code of the one error the user can resolve and retry (0x8001).
    static constexpr int recoverable_error_code = 0x8001;

    ~Device() override;
    Device(Device const&) = delete;
    Device& operator=(Device const&) = delete;

    [[nodiscard]] QString name() const;
    [[nodiscard]] QString serial() const;
    [[nodiscard]] QString location() const;
    [[nodiscard]] DeviceInfo const& deviceInfo() const;
    // The product reference number; the reader may report it, or change it, after it was listed.
    [[nodiscard]] QString referenceNumber() const;
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] bool firmwareCorrupted() const;

    Q_INVOKABLE bool hasFeature(osr::devices::Device::DeviceFeature feature) const;
    [[nodiscard]] QVariantList availableFeatures() const;
    // The feature's current state; an invalid QVariant when the reader lacks the feature.
    Q_INVOKABLE QVariant descriptor(osr::devices::Device::DeviceFeature feature) const;
    // The configuration last set for the feature; an invalid QVariant when none was set.
    [[nodiscard]] QVariant configuration(DeviceFeature feature) const;
    // The next execution of the feature uses it.
    void setConfiguration(DeviceFeature feature, QVariant const& configuration);

    virtual void execute(DeviceFeature feature) = 0;
    virtual void confirmAction(int action) = 0;
    virtual void abortAction(int action) = 0;
    // Stops whatever the reader does: every pending execution is answered with a failure, later.
    virtual void stopOperations() = 0;
    void clearFeatureErrors();

    [[nodiscard]] int errorCode() const;
    [[nodiscard]] QString errorTrId() const;
    [[nodiscard]] QString errorAdditionalInfoTrId() const;

Q_SIGNALS:
    void featuresChanged(osr::devices::Device::DeviceFeature feature);
    void availableFeaturesChanged();
    void descriptorChanged(osr::devices::Device::DeviceFeature feature);
    void executed(osr::devices::Device::DeviceFeature feature, bool ok, QVariant const& value);
    void transientValue(osr::devices::Device::DeviceFeature feature, QVariant const& value);
    // The reader waits for the user; `text` is a translation id, or empty for a generic request.
    void actionRequired(int id, QString const& text);
    void errorChanged();
    void isOpenChanged();
    void referenceNumberChanged();

protected:
    explicit Device(Identity identity, QObject* parent = nullptr);

    void set_open(bool open);
    void set_feature_available(DeviceFeature feature, bool available);
    // Stores the descriptor and always announces it: a repeated calibration is news too.
    void set_descriptor(DeviceFeature feature, QVariant const& value);
    // Reads the stored descriptor even while the feature is unavailable.
    [[nodiscard]] QVariant stored_descriptor(DeviceFeature feature) const;
    void set_error(int code, QString const& tr_id, QString const& additional_tr_id);
    void set_reference_number(QString const& reference_number);
    void set_firmware_corrupted(bool corrupted);

private:
    std::unique_ptr<detail::DevicePrivate> d;
};

} // namespace osr::devices

/*
 * Holds the state common to the concrete readers and announces its changes through signals. A
 * reader feeds it through the protected setters; outside callers read it back and leave a
 * configuration per feature. Values are stored before the signal goes out, so a directly connected
 * slot already reads the new state. Open state, features, error, reference number and the
 * corruption flag stay silent when nothing changes, and a configuration is stored without any
 * signal.
 */
#include "devices/device.h"

#include <map>
#include <set>

namespace osr::devices {

namespace detail {

struct DevicePrivate {
    Device::Identity identity;
    DeviceInfo info;
    // A device counts as open from construction, so set_open(true) on a new one emits nothing.
    bool open = true;
    bool firmware_corrupted = false;
    std::set<Device::DeviceFeature> features;
    std::map<Device::DeviceFeature, QVariant> descriptors;
    std::map<Device::DeviceFeature, QVariant> configurations;
    int error_code = 0;
    QString error_tr_id;
    QString error_additional_tr_id;
};

} // namespace detail

// The identity is copied, not moved, because the next initializer still reads the driver and
// device type from the parameter.
Device::Device(Identity identity, QObject* parent)
    : QObject(parent),
      d(std::make_unique<detail::DevicePrivate>(
          detail::DevicePrivate{.identity = identity, .info = DeviceInfo(identity.driver, identity.device_type)}))
{
}

// Defined here, where DevicePrivate is complete; the unique_ptr cannot delete a type that is only
// forward-declared.
Device::~Device() = default;

QString Device::name() const { return d->identity.name; }
QString Device::serial() const { return d->identity.serial; }
QString Device::location() const { return d->identity.location; }
DeviceInfo const& Device::deviceInfo() const { return d->info; }
QString Device::referenceNumber() const { return d->identity.reference_number; }
bool Device::isOpen() const { return d->open; }
bool Device::firmwareCorrupted() const { return d->firmware_corrupted; }

bool Device::hasFeature(DeviceFeature feature) const
{
    return d->features.contains(feature);
}

// Returns plain ints in ascending order, because the set is sorted: features 5 and 2 come out as
// [2, 5].
QVariantList Device::availableFeatures() const
{
    QVariantList features;
    for (auto const feature : d->features)
        features.append(static_cast<int>(feature));
    return features;
}

QVariant Device::descriptor(DeviceFeature feature) const
{
    return hasFeature(feature) ? stored_descriptor(feature) : QVariant();
}

QVariant Device::stored_descriptor(DeviceFeature feature) const
{
    auto const found = d->descriptors.find(feature);
    return found == d->descriptors.end() ? QVariant() : found->second;
}

QVariant Device::configuration(DeviceFeature feature) const
{
    auto const found = d->configurations.find(feature);
    return found == d->configurations.end() ? QVariant() : found->second;
}

void Device::setConfiguration(DeviceFeature feature, QVariant const& configuration)
{
    d->configurations[feature] = configuration;
}

void Device::clearFeatureErrors()
{
    // Code 0 with empty ids is the state of a new device, so errorChanged fires only if an error
    // was set.
    set_error(0, {}, {});
}

int Device::errorCode() const { return d->error_code; }
QString Device::errorTrId() const { return d->error_tr_id; }
QString Device::errorAdditionalInfoTrId() const { return d->error_additional_tr_id; }

void Device::set_open(bool open)
{
    if (d->open == open)
        return;
    d->open = open;
    Q_EMIT isOpenChanged();
}

void Device::set_feature_available(DeviceFeature feature, bool available)
{
    if (d->features.contains(feature) == available)
        return;
    if (available)
        d->features.insert(feature);
    else
        d->features.erase(feature);
    // A removed feature keeps its stored descriptor, which becomes visible again once the feature
    // returns. The first signal names the feature, the second notifies the availableFeatures
    // property.
    Q_EMIT featuresChanged(feature);
    Q_EMIT availableFeaturesChanged();
}

void Device::set_descriptor(DeviceFeature feature, QVariant const& value)
{
    d->descriptors[feature] = value;
    Q_EMIT descriptorChanged(feature);
}

void Device::set_error(int code, QString const& tr_id, QString const& additional_tr_id)
{
    if (d->error_code == code && d->error_tr_id == tr_id && d->error_additional_tr_id == additional_tr_id)
        return;
    d->error_code = code;
    d->error_tr_id = tr_id;
    d->error_additional_tr_id = additional_tr_id;
    Q_EMIT errorChanged();
}

void Device::set_reference_number(QString const& reference_number)
{
    if (d->identity.reference_number == reference_number)
        return;
    d->identity.reference_number = reference_number;
    Q_EMIT referenceNumberChanged();
}

void Device::set_firmware_corrupted(bool corrupted)
{
    if (d->firmware_corrupted == corrupted)
        return;
    d->firmware_corrupted = corrupted;
    // The flag has no signal of its own; listeners to the firmware version are told to look again,
    // though the stored version text is unchanged.
    Q_EMIT descriptorChanged(DF_FirmwareVersion);
}

} // namespace osr::devices

/*
 * Gives tests a reader that exists only as data, with an identity made from a driver id and a
 * name, the features and descriptors a test sets, and commands that do nothing.
 */
#pragma once

#include "devices/device.h"
#include "devices/fluorescence_measurement.h"

#include <QList>

#include <initializer_list>
#include <memory>

namespace kivo::test {

// A reader of any driver id with the features and descriptors a test gives it; it never executes.
class FakeDevice : public osr::devices::Device {
public:
    // The device type is the first three dot-separated parts of the driver id:
    // "com.ostrel.pelquin.usb" gives "com.ostrel.pelquin", and an id of three parts or fewer is
    // taken whole. The serial follows from the name, so two fakes of the same name also share a
    // serial.
    explicit FakeDevice(QString const& driver, QString const& name = QStringLiteral("Reader"))
        : Device(Identity{.name = name,
                          .serial = name + QStringLiteral("-1"),
                          .location = {},
                          .driver = driver,
                          .device_type = driver.section(QLatin1Char('.'), 0, 2),
                          .reference_number = {}})
    {
    }

    static std::shared_ptr<FakeDevice> make(QString const& driver, QString const& name = QStringLiteral("Reader"))
    {
        return std::make_shared<FakeDevice>(driver, name);
    }

    void execute(DeviceFeature) override {}
    void confirmAction(int) override {}
    void abortAction(int) override {}
    void stopOperations() override {}

    using Device::set_descriptor;
    using Device::set_feature_available;

    void offer_wavelengths(QList<int> wavelengths)
    {
        // The available flag and the descriptor are separate settings of the device, so both are
        // set here to keep them in step.
        set_feature_available(DF_AbsorbanceMeasurement, true);
        set_descriptor(DF_AbsorbanceMeasurement, QVariant::fromValue(std::move(wavelengths)));
    }

    void offer_filter_sets(QList<osr::devices::FluorescenceMeasurement_filterset> filter_sets)
    {
        set_feature_available(DF_FluorescenceMeasurement, true);
        set_descriptor(DF_FluorescenceMeasurement,
                       QVariant::fromValue(osr::devices::FluorescenceMeasurement_descriptor(std::move(filter_sets))));
    }
};

} // namespace kivo::test

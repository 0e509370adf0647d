/*
 * Checks how the device value types behave inside Qt's type system. One test looks up enumerator
 * names through QMetaEnum; the others put a status, an absorbance configuration and fluorescence
 * values into a QVariant and compare what comes out with what went in. The tests share no state.
 */
#include "devices/absorbance_measurement_config.h"
#include "devices/device.h"
#include "devices/devices.h"
#include "devices/fluorescence_measurement.h"
#include "devices/slot_status.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

using namespace osr::devices;

TEST(DeviceValueTypes, FeatureKeysNameTheFeaturesTheWorkflowsNameTheirStatesAfter)
{
    auto const features = QMetaEnum::fromType<Device::DeviceFeature>();
    EXPECT_STREQ(features.valueToKey(2), "DF_AbsorbanceMeasurement");
    EXPECT_STREQ(features.valueToKey(4), "DF_FluorescenceMeasurement");
    EXPECT_STREQ(features.valueToKey(13), "DF_Diagnostics");
    // valueToKey() returns null for a number that has no enumerator, so this pins that the
    // features do not use 0.
    EXPECT_EQ(features.valueToKey(0), nullptr);
}

TEST(DeviceValueTypes, SlotStatusTravelsAsItsOwnTypeAndConvertsToItsNumber)
{
    init();
    auto const occupied = QVariant::fromValue(SlotStatus::Occupied);
    EXPECT_EQ(occupied, QVariant::fromValue(SlotStatus::Occupied));
    EXPECT_NE(occupied, QVariant::fromValue(SlotStatus::Empty));
    EXPECT_EQ(occupied.toInt(), 1);
    EXPECT_EQ(QVariant(0).value<SlotStatus>(), SlotStatus::Empty);
}

TEST(DeviceValueTypes, AbsorbanceConfigurationStartsWithoutWavelengthsAndModes)
{
    AbsorbanceMeasurement_config const config;
    // A default configuration holds two entries of -1, not an empty list, so the length of the
    // list does not tell whether wavelengths were chosen.
    EXPECT_EQ(config.wavelengths(), (QList<int>{-1, -1}));
    EXPECT_FALSE(config.isRapidModeEnabled());
    EXPECT_FALSE(config.isAutoModeEnabled());
    auto const variant = QVariant::fromValue(config);
    EXPECT_TRUE(variant.canConvert<AbsorbanceMeasurement_config>());
    EXPECT_EQ(variant.value<AbsorbanceMeasurement_config>(), config);
}

TEST(DeviceValueTypes, FluorescenceValuesTravelInVariants)
{
    FluorescenceMeasurement_config config;
    config.setFilterSetIndices({2});
    config.setIntegrationTime(std::chrono::milliseconds(150));
    config.setSelectedWells({true, false});
    auto const copy = QVariant::fromValue(config).value<FluorescenceMeasurement_config>();
    EXPECT_EQ(copy, config);
    EXPECT_EQ(copy.integrationTime(), std::chrono::milliseconds(150));

    FluorescenceMeasurement_descriptor const descriptor({{3, 470, 490, 510, 530}});
    auto const sets = QVariant::fromValue(descriptor).value<FluorescenceMeasurement_descriptor>().filterSets();
    // Stops the test here if the set was lost, because front() on an empty list is undefined.
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets.front().index(), 3);
    EXPECT_EQ(sets.front().excitationWavelengthLowerBound(), 470);
    EXPECT_EQ(sets.front().measurementWavelengthUpperBound(), 530);
}

#include "device_signal_log.h"

#include "devices/absorbance_measurement_config.h"
#include "devices/devices.h"
#include "devices/fluorescence_measurement.h"
#include "devices/orientation_result.h"
#include "devices/simulation/miravex_reader.h"
#include "devices/simulation/pelquin_reader.h"
#include "devices/slot_status.h"
#include "wait_for.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace osr::devices;
using namespace osr::devices::simulation;
using kivo::test::DeviceSignalLog;

namespace {

// Short but real timings: the answers come from timers, with the transient values between.
constexpr Timing quick{std::chrono::milliseconds(5), std::chrono::milliseconds(15)};

constexpr int well(int row, int column)
{
    return row * 12 + column - 1;
}

// Waits until the reader has answered `count` executions; the cap is for a loaded machine.
bool answered(QSignalSpy const& executed, int count)
{
    return kivo::test::wait_for([&] { return executed.count() >= count; }, 30'000) && executed.count() == count;
}

} // namespace

// What a Miravex workflow does with a reader: calibrate, wait for the plate, check the
// orientation, then read every well through two filter sets, twice for a kinetic run.
TEST(ReaderRoad, MiravexCalibratesTakesThePlateAndReadsAllWells)
{
    init();
    auto const reader = std::make_shared<MiravexReader>(1);
    reader->set_timing(quick);
    reader->set_initialized(false);
    QSignalSpy executed(reader.get(), &Device::executed);
    QSignalSpy transients(reader.get(), &Device::transientValue);
    DeviceSignalLog log(*reader);

    reader->execute(Device::DF_Calibration);
    ASSERT_TRUE(answered(executed, 1));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"descriptor 5", "executed 5 ok"}));
    EXPECT_TRUE(reader->descriptor(Device::DF_Calibration).toBool());

    log.clear();
    reader->insert();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"descriptor 6"});
    EXPECT_EQ(reader->descriptor(Device::DF_SlotStatus).value<SlotStatus>(), SlotStatus::Occupied);

    reader->execute(Device::DF_ReadoutOrientation);
    ASSERT_TRUE(answered(executed, 2));
    EXPECT_TRUE(executed.last().at(2).value<Orientation_result>().topSide());

    FluorescenceMeasurement_config config;
    config.setFilterSetIndices({0, 1});
    config.setIntegrationTime(std::chrono::milliseconds(100));
    QList<bool> wells(96, true);
    wells[well(7, 12)] = false;
    config.setSelectedWells(wells);
    reader->setConfiguration(Device::DF_FluorescenceMeasurement, QVariant::fromValue(config));
    for (int cycle = 0; cycle < 2; ++cycle) {
        transients.clear();
        reader->execute(Device::DF_FluorescenceMeasurement);
        ASSERT_TRUE(answered(executed, 3 + cycle));
        ASSERT_EQ(transients.count(), 1);
        EXPECT_TRUE(std::isnan(transients.at(0).at(1).value<FluorescenceMeasurement_result>().results().at(0).values().at(95)))
            << "halfway the last wells are not read yet";

        ASSERT_TRUE(executed.last().at(1).toBool());
        auto const result = executed.last().at(2).value<FluorescenceMeasurement_result>();
        ASSERT_EQ(result.results().size(), 2);
        // The default scenario's immunoassay sigmoid of the analyte, grown 2 % per cycle; the
        // second filter set reads a dimmer one.
        auto const sigmoids = std::array{FourParameterLogistic{.a = 100, .b = 1, .c = 12.5, .d = 30000},
                                         FourParameterLogistic{.a = 80, .b = 1, .c = 12.5, .d = 18000}};
        for (auto const& set : result.results()) {
            auto const& sigmoid = sigmoids.at(set.filterSetIndex());
            auto const reading = [cycle, &sigmoid](double concentration) {
                return static_cast<float>(sigmoid(concentration * (1.0 + 0.02 * cycle)));
            };
            auto const& values = set.values();
            ASSERT_EQ(values.size(), 96);
            EXPECT_FLOAT_EQ(values[well(0, 1)], static_cast<float>(sigmoid.a)) << "blank";
            EXPECT_FLOAT_EQ(values[well(1, 2)], reading(50.0)) << "standard 50";
            EXPECT_FLOAT_EQ(values[well(0, 4)], reading(1.0)) << "sample 1";
            EXPECT_FLOAT_EQ(values[well(7, 11)], reading(71.0)) << "sample 71";
            EXPECT_TRUE(std::isnan(values[well(7, 12)])) << "a well not selected";
        }
        EXPECT_EQ(result.results().at(0).filterSetIndex(), 0);
        EXPECT_EQ(result.results().at(1).filterSetIndex(), 1);
    }

    reader->remove();
    EXPECT_EQ(reader->descriptor(Device::DF_SlotStatus).value<SlotStatus>(), SlotStatus::Empty);
}

// What a Pelquin workflow in automatic mode does: configure the wavelength with auto mode, then
// the user inserts and removes cuvettes and the reader measures each by itself.
TEST(ReaderRoad, PelquinMeasuresAutoInsertedCuvettes)
{
    init();
    auto const reader = std::make_shared<PelquinReader>(1);
    reader->set_timing(quick);
    AbsorbanceMeasurement_config config;
    config.setWavelengths({562});
    config.setAutoModeEnabled(true);
    reader->setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(config));
    QSignalSpy executed(reader.get(), &Device::executed);
    QSignalSpy transients(reader.get(), &Device::transientValue);

    int cuvettes = 0;
    for (auto const concentration : {0.0, 10.0, 20.0, 40.0}) {
        reader->insert();
        ASSERT_TRUE(answered(executed, ++cuvettes));
        EXPECT_EQ(executed.last().at(0).value<Device::DeviceFeature>(), Device::DF_AbsorbanceMeasurement);
        EXPECT_TRUE(executed.last().at(1).toBool());
        EXPECT_FLOAT_EQ(executed.last().at(2).toFloat(), static_cast<float>(0.05 + 0.02 * concentration));
        EXPECT_EQ(transients.last().at(0).value<Device::DeviceFeature>(), Device::DF_AbsorbanceMeasurement);
        reader->remove();
    }
    EXPECT_EQ(executed.count(), 4);
}

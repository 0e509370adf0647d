/*
 * Drives a simulated Miravex through firmware checks and updates, by way of the updater that the
 * device model hands out for its row. check() leads to CheckDone or CheckError, execute() to
 * UpdateInProgress and on to Success or Error, and acknowledge() takes a finished run back to
 * Idle. Results arrive later, so the tests run the event loop until the awaited status is there.
 * The fixture also records each published status, so that an extra or missing step shows.
 */
#include "devices/devices.h"
#include "devices/simulation/bench.h"
#include "devices/simulation/simulated_reader.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"
#include "foundation/device/firmware_update_cache.h"
#include "foundation/device/firmware_updater.h"
#include "wait_for.h"


#include <gtest/gtest.h>

using namespace osr::foundation::device;
using osr::devices::Device;
using namespace osr::devices::simulation;

namespace {

class FirmwareUpdaterTest : public testing::Test {
protected:
    static void SetUpTestSuite() { osr::devices::init(); }

    void SetUp() override
    {
        bench->set_timing({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
        reader = bench->add(Model::Miravex);
        // Row 0, and with it updater(0), exists only once polling has listed the reader, so this
        // comes before the connection below.
        devices->start_polling();
        model().firmware_update_cache().set_delay(std::chrono::milliseconds(0));
        // Reads the status at the moment of the signal. The updater is also the context object, so
        // the connection ends with it.
        QObject::connect(updater(0), &FirmwareUpdater::statusChanged, updater(0),
                         [this] { statuses.push_back(updater(0)->status()); });
    }

    DeviceModel& model() { return devices->device_model(); }
    FirmwareUpdater* updater(int row)
    {
        return model().data(model().index(row), DeviceModel::UpdaterRole).value<FirmwareUpdater*>();
    }
    QVariant role(int row, DeviceModel::Role role) { return model().data(model().index(row), role); }

    // Runs the event loop until the first updater reaches `status`.
    bool reaches(FirmwareUpdater::Status status)
    {
        return kivo::test::wait_for([&] { return updater(0)->status() == status; }, 5000);
    }

    // Must stay declared before `devices`: members are initialised in declaration order, and the
    // initialiser of `devices` copies this pointer.
    std::shared_ptr<Bench> bench = std::make_shared<Bench>();
    std::unique_ptr<DeviceManager> devices =
        std::make_unique<DeviceManager>(DeviceManager::Configuration{2, {"com.ostrel.miravex"}, bench});
    std::shared_ptr<SimulatedReader> reader;
    std::vector<FirmwareUpdater::Status> statuses;
};

} // namespace

TEST_F(FirmwareUpdaterTest, ChecksThenUpdatesStepByStep)
{
    auto* const updater = this->updater(0);
    updater->check();
    ASSERT_TRUE(reaches(FirmwareUpdater::CheckDone));
    EXPECT_TRUE(updater->newVersionAvailable());
    EXPECT_TRUE(updater->needsUniqueDevice());
    EXPECT_FALSE(updater->releaseNote().isEmpty());

    updater->execute();
    EXPECT_EQ(updater->status(), FirmwareUpdater::UpdateInProgress);
    // Neither call may disturb a running update. The recorded statuses below confirm it, as they
    // hold nothing but the three expected steps.
    updater->acknowledge();
    updater->check();
    EXPECT_EQ(updater->status(), FirmwareUpdater::UpdateInProgress) << "an update runs to its end";
    ASSERT_TRUE(reaches(FirmwareUpdater::Success));
    EXPECT_EQ(statuses, (std::vector{FirmwareUpdater::CheckDone, FirmwareUpdater::UpdateInProgress, FirmwareUpdater::Success}));
    EXPECT_FALSE(updater->newVersionAvailable());
    EXPECT_EQ(role(0, DeviceModel::FirmwareRole), QStringLiteral("2.1.0"));

    auto const* const steps = updater->stepsModel();
    ASSERT_EQ(steps->rowCount(), 3);
    auto const names = steps->roleNames();
    for (int row = 0; row < steps->rowCount(); ++row)
        EXPECT_TRUE(steps->data(steps->index(row, 0), names.key("done")).toBool()) << row;
    EXPECT_EQ(steps->data(steps->index(0, 0), names.key("name")), QStringLiteral("firmware-update-step-download"));
    EXPECT_EQ(steps->data(steps->index(0, 0), names.key("maxProgress")), -1.0) << "indeterminate";
    EXPECT_EQ(steps->data(steps->index(1, 0), names.key("currentProgress")), 10.0);
    EXPECT_EQ(steps->data(steps->index(1, 0), names.key("maxProgress")), 10.0);

    updater->acknowledge();
    EXPECT_EQ(updater->status(), FirmwareUpdater::Idle);
    updater->check();
    ASSERT_TRUE(reaches(FirmwareUpdater::CheckDone));
    EXPECT_FALSE(updater->newVersionAvailable()) << "up to date now";
}

TEST_F(FirmwareUpdaterTest, FailuresEndInTheirErrorStatus)
{
    struct Case {
        char const* what;
        // Brings about the fault before the check. `update` then says whether the case goes on to
        // install or must already end with the check.
        std::function<void(FirmwareUpdateCache&, SimulatedReader&)> arrange;
        bool update;
        FirmwareUpdater::Status outcome;
    };
    for (auto const& [what, arrange, update, outcome] : {
             Case{"server unreachable", [](FirmwareUpdateCache& cache, SimulatedReader&) { cache.set_reachable(false); }, false,
                  FirmwareUpdater::CheckError},
             Case{"reader closed", [](FirmwareUpdateCache&, SimulatedReader& r) { r.close_connection(); }, false,
                  FirmwareUpdater::CheckError},
             Case{"reader unplugged while installing",
                  [](FirmwareUpdateCache&, SimulatedReader& r) {
                      // Closes the reader on its first transient value. A single-shot connection
                      // is gone after one emission, so the next case is not hit by it. Closing
                      // leaves the reader listed, while unplugging it from the bench would remove
                      // row 0.
                      QObject::connect(
                          &r, &Device::transientValue, &r,
                          [&r](Device::DeviceFeature feature) {
                              if (feature == Device::DF_FirmwareUpdate)
                                  r.close_connection();
                          },
                          Qt::SingleShotConnection);
                  },
                  true, FirmwareUpdater::Error},
             Case{"installation fails",
                  [](FirmwareUpdateCache&, SimulatedReader& r) { r.fail_next_execution(Device::DF_FirmwareUpdate); }, true,
                  FirmwareUpdater::Error},
         }) {
        auto& cache = model().firmware_update_cache();
        // Undoes the previous case before arranging the next: server reachable, reader open, old
        // error acknowledged. Otherwise the second case could be satisfied by the CheckError left
        // over from the first.
        cache.set_reachable(true);
        reader->open_connection();
        updater(0)->acknowledge();
        arrange(cache, *reader);
        updater(0)->check();
        if (update) {
            ASSERT_TRUE(reaches(FirmwareUpdater::CheckDone)) << what;
            updater(0)->execute();
        }
        EXPECT_TRUE(reaches(outcome)) << what;
    }

    // After a failed installation the firmware is corrupted and the update can be run again.
    auto const* const steps = updater(0)->stepsModel();
    EXPECT_FALSE(steps->data(steps->index(1, 0), steps->roleNames().key("done")).toBool());
    EXPECT_EQ(role(0, DeviceModel::CorruptedFirmwareRole), true);
    // No new check is needed: the failed update is run again straight from Error, and the arranged
    // failure covered one execution.
    updater(0)->execute();
    ASSERT_TRUE(reaches(FirmwareUpdater::Success));
    EXPECT_EQ(role(0, DeviceModel::CorruptedFirmwareRole), false);
}

TEST_F(FirmwareUpdaterTest, AnUpdateWaitsUntilItsReaderIsTheOnlyOpenOneOfItsType)
{
    auto const second = bench->add(Model::Miravex);
    ASSERT_EQ(role(0, DeviceModel::SimilarOpenDevicesRole), 1);
    // The check itself is allowed with two readers open; the limit applies to the update.
    updater(0)->check();
    ASSERT_TRUE(reaches(FirmwareUpdater::CheckDone));

    updater(0)->execute();
    EXPECT_EQ(updater(0)->status(), FirmwareUpdater::CheckDone) << "refused while another Miravex is open";

    // Closing is enough, and the earlier check result still holds: execute() goes ahead without
    // another check().
    second->close_connection();
    updater(0)->execute();
    EXPECT_EQ(updater(0)->status(), FirmwareUpdater::UpdateInProgress);
    EXPECT_TRUE(reaches(FirmwareUpdater::Success));
}

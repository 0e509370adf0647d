// The reader models over the device manager's list of simulated readers of every model, with the
// busy state of the real readout job manager.

#include "device/compatible_device_model.h"
#include "device/typed_device_model.h"
#include "instant_bench.h"

#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "readout/jobs/job_manager.h"

#include "devices/simulation/bench.h"
#include "devices/simulation/simulated_reader.h"
#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"
#include "wait_for.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

namespace {

using device::CompatibleDeviceModel;
using device::TypedDeviceModel;
using osr::devices::Device;
using osr::devices::simulation::Model;
using DeviceType = TypedDeviceModel::DeviceType;

constexpr int device_role = osr::foundation::device::DeviceModel::DeviceRole;

// Builds the whole chain from simulated bench to models for each test. The order of the members
// matters: each one is built from those above it, and destruction runs in reverse, so the models
// go before the manager and the jobs they read from.
class SimulatedReaders : public testing::Test {
protected:
    SimulatedReaders()
    {
        // All four readers are on the bench before polling starts, so the row count can settle at
        // 4 before a test body runs.
        for (auto const model : {Model::Pelquin, Model::Zorvane, Model::ZorvaneAuto, Model::Miravex})
            readers[model] = bench->add(model);
        manager.start_polling();
        // EXPECT is used because GoogleTest's ASSERT macros return from the function, which a
        // constructor does not allow; a timeout here is recorded and the test body still runs.
        EXPECT_TRUE(kivo::test::wait_for([this] { return typed.rowCount() == 4; }, 10000));
        assays->emplace_manager<data::assay::pelquin::PelquinAssayManager>(database, "assay", "plq");
        EXPECT_TRUE(kivo::test::wait_for([this] { return !assays->loading(); }, 10000));
        // The busy state is asked for through a callback, so the model learns of a change only
        // through this connection.
        QObject::connect(&jobs, &readout::JobManager::has_job_changed, &compatible, &CompatibleDeviceModel::on_busy_changed);
    }

    // Finds the reader by comparing device pointers, so it does not depend on the order in which
    // polling listed them. Gives -1 when the reader is not listed.
    [[nodiscard]] int row_of(Model model) const
    {
        for (int row = 0; row < typed.rowCount(); ++row)
            if (typed.index(row, 0).data(device_role).value<Device*>() == readers.at(model).get())
                return row;
        return -1;
    }

    // The row is looked up in typed but used in compatible, which holds only while both models
    // list the readers in the same order.
    [[nodiscard]] bool busy(Model model) const
    {
        return compatible.index(row_of(model), 0).data(CompatibleDeviceModel::BusyRole).toBool();
    }

    std::shared_ptr<osr::devices::simulation::Bench> bench = kivo::test::instant_bench();
    // Shared ownership keeps a reader alive after it is unplugged, so its pointer can still be
    // looked for in the list.
    std::map<Model, std::shared_ptr<osr::devices::simulation::SimulatedReader>> readers;
    osr::foundation::device::DeviceManager manager{osr::foundation::device::DeviceManager::Configuration{
        2, {"com.ostrel.pelquin", "com.ostrel.zorvane", "com.ostrel.miravex"}, bench}};
    TypedDeviceModel typed{&manager.device_model()};
    QTemporaryDir folder;
    std::shared_ptr<osr::foundation::data::Database> database = std::make_shared<osr::foundation::data::Database>(
        "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "test"}, std::filesystem::path(folder.path().toStdString()));
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    readout::JobManager jobs{assays, nullptr, std::make_shared<data::assay::evaluation::AssayEvaluationCoordinator>(&data::assay::evaluation::factory::make_evaluation_graph)};
    // The callback reaches jobs through this, so jobs must stay declared above this member.
    CompatibleDeviceModel compatible{&typed, [this](Device const& device) { return jobs.has_job(device); }};
};

TEST_F(SimulatedReaders, EveryReaderIsListedWithItsModel)
{
    std::map<Model, DeviceType> const expected{{Model::Pelquin, DeviceType::Pelquin},
                                               {Model::Zorvane, DeviceType::Zorvane},
                                               {Model::ZorvaneAuto, DeviceType::ZorvaneAuto},
                                               {Model::Miravex, DeviceType::Miravex}};
    for (auto const& [model, type] : expected) {
        // Stops the test at a missing reader, as row -1 would give no usable index for the next
        // check.
        ASSERT_GE(row_of(model), 0);
        EXPECT_EQ(typed.index(row_of(model), 0).data(TypedDeviceModel::TypeRole).value<DeviceType>(), type);
        EXPECT_EQ(TypedDeviceModel::device_type(*readers.at(model)), type);
    }
}

TEST_F(SimulatedReaders, OnlyTheReaderWithAReadoutIsBusy)
{
    QSignalSpy const changed(&compatible, &QAbstractItemModel::dataChanged);
    data::protocol::pelquin::PelquinProtocol protocol;
    protocol.set_wavelength(405);
    ASSERT_TRUE(jobs.create(protocol, readers.at(Model::Pelquin)));
    // The count is asserted first because the lines below take element 0 of the recorded signals.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{CompatibleDeviceModel::BusyRole});
    // The arguments of dataChanged are top left, bottom right and roles. The changed range ends at
    // row 3, the last of the four, so the signal is not limited to the reader that became busy
    // unless that is the last one.
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>().row(), 3);
    EXPECT_TRUE(busy(Model::Pelquin));
    for (auto const model : {Model::Zorvane, Model::ZorvaneAuto, Model::Miravex})
        EXPECT_FALSE(busy(model));

    ASSERT_TRUE(jobs.abort(*readers.at(Model::Pelquin)));
    EXPECT_FALSE(busy(Model::Pelquin));
    // One signal came from creating the readout and one from aborting it.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(SimulatedReaders, AReaderThatGoesAwayLeavesTheListsWithoutHarm)
{
    bench->unplug(*readers.at(Model::ZorvaneAuto));
    EXPECT_TRUE(kivo::test::wait_for([this] { return typed.rowCount() == 3; }, 10000));
    // There is no second wait: once typed has dropped the row, compatible must already have
    // followed.
    EXPECT_EQ(compatible.rowCount(), 3);
    EXPECT_EQ(row_of(Model::ZorvaneAuto), -1);
    EXPECT_FALSE(busy(Model::Miravex));
}

} // namespace

/*
 * Checks how the device list model mirrors the readers of a simulated bench. A test adds readers
 * to the bench, has a DeviceManager over it start polling, and reads the rows of the manager's
 * model; before polling there are none. From then on plugging, unplugging and state changes come
 * through as row and dataChanged signals, caught by spies attached before the step they watch. The
 * last test goes round the model and asks the system device source directly.
 */
#include "device_signal_log.h"
#include "log_capture.h"
#include "settle.h"

#include "devices/device.h"
#include "devices/device_source.h"
#include "devices/devices.h"
#include "devices/simulation/bench.h"
#include "devices/simulation/simulated_reader.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"
#include "foundation/device/firmware_updater.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace osr::foundation::device;
using osr::devices::Device;
using namespace osr::devices::simulation;

namespace {

// Both durations are zero, so simulated work costs no time; the test that needs a running
// execution sets longer ones itself.
constexpr Timing instant{std::chrono::milliseconds(0), std::chrono::milliseconds(0)};

class DeviceModelTest : public testing::Test {
protected:
    static void SetUpTestSuite() { osr::devices::init(); }

    void SetUp() override { bench->set_timing(instant); }

    // A manager for Pelquin and Miravex readers over the test's bench.
    std::unique_ptr<DeviceManager> manager()
    {
        // The manager shares the bench with the test, which can therefore go on plugging readers
        // after polling has started.
        return std::make_unique<DeviceManager>(
            DeviceManager::Configuration{2, {"com.ostrel.pelquin", "com.ostrel.miravex"}, bench});
    }

    std::shared_ptr<Bench> bench = std::make_shared<Bench>();
};

// Reads a role by the name QML uses. QHash::key searches the hash backwards, from value to key; a
// misspelt name gives -1, which is no Qt item role.
QVariant role(DeviceModel const& model, int row, QByteArray const& name)
{
    return model.data(model.index(row), model.roleNames().key(name, -1));
}

} // namespace

TEST_F(DeviceModelTest, ListsTheReadersOfTheConfiguredTypesOnceItPolls)
{
    bench->add(Model::Pelquin);
    bench->add(Model::Zorvane);
    bench->add(Model::Miravex);
    auto const devices = manager();
    auto& model = devices->device_model();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    EXPECT_EQ(model.rowCount(), 0) << "nothing is listed before polling starts";

    devices->start_polling();
    // One signal per listed reader. The Zorvane plugged in between them leaves no gap, so the
    // Miravex is row 1.
    EXPECT_EQ(inserted.count(), 2);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.device(0)->deviceInfo().driver(), QStringLiteral("com.ostrel.pelquin.simulated"));
    EXPECT_EQ(model.device(1)->deviceInfo().driver(), QStringLiteral("com.ostrel.miravex.simulated"));

    bench->add(Model::Pelquin);
    EXPECT_EQ(model.rowCount(), 3) << "a reader plugged in later gets a row at once";
}

// A reader that is attached but of a type the application does not list (a simulated Zorvane)
// never shows in the window; the log says so, once, so that the user is not left guessing.
TEST_F(DeviceModelTest, AReaderOfAnotherTypeIsLeftOutWithALogLine)
{
    kivo::test::LogCapture log;
    bench->add(Model::Zorvane);
    auto const devices = manager();
    devices->start_polling();
    // A further change to the bench after the Zorvane was reported: its line must not be written
    // again.
    bench->add(Model::Pelquin);
    EXPECT_EQ(devices->device_model().rowCount(), 1);
    auto const told = [&log] {
        return std::ranges::count_if(log.lines(), [](auto const& line) { return line.text.find("ZRV-SIM-0001") != std::string::npos; });
    };
    EXPECT_EQ(told(), 1);
    EXPECT_TRUE(log.contains("The reader Zorvane ZRV-SIM-0001 is not listed: its type com.ostrel.zorvane is not among the "
                             "listed types (com.ostrel.pelquin, com.ostrel.miravex)."));
}

TEST_F(DeviceModelTest, RowsCarryTheReadersStateUnderTheirRoles)
{
    bench->add(Model::Pelquin);
    bench->add(Model::Miravex);
    auto const devices = manager();
    devices->start_polling();
    auto const& model = devices->device_model();

    auto const names = model.roleNames();
    // The numbers are pinned as well as the names. Qt::UserRole is 256, so 257 is the first value
    // above it.
    EXPECT_EQ(names.value(257), "device");
    EXPECT_EQ(names.value(260), "name");
    EXPECT_EQ(names.value(262), "refNo");

    struct Case {
        QByteArray role;
        QVariant pelquin;
        QVariant miravex;
    };
    // An invalid QVariant means that the reader has no such value, as for the Pelquin's
    // temperature. The braces in int{DeviceModel::Empty} make the variant hold a plain int instead
    // of the enum type.
    for (auto const& [name, pelquin, miravex] : {
             Case{"name", QStringLiteral("Pelquin"), QStringLiteral("Miravex")},
             Case{"serial", QStringLiteral("PLQ-SIM-0001"), QStringLiteral("MVX-SIM-0001")},
             Case{"firmware", QStringLiteral("1.4.2"), QStringLiteral("2.0.3")},
             Case{"refNo", QStringLiteral("R4100"), QStringLiteral("R9160")},
             Case{"initialized", true, true},
             Case{"occupied", int{DeviceModel::Empty}, int{DeviceModel::Empty}},
             Case{"similarOpenDevices", 0, 0},
             Case{"corruptedFirmware", false, false},
             Case{"open", true, true},
             Case{"connectionIcon", QStringLiteral("usb"), QStringLiteral("usb")},
             Case{"partsAligned", QVariant(), true},
             Case{"temperature", QVariant(), 25.0},
         }) {
        EXPECT_EQ(role(model, 0, name), pelquin) << name.toStdString();
        EXPECT_EQ(role(model, 1, name), miravex) << name.toStdString();
    }
    EXPECT_EQ(role(model, 0, "device").value<Device*>(), model.device(0).get());
    auto* updater = role(model, 1, "updater").value<FirmwareUpdater*>();
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->status(), FirmwareUpdater::Idle);
}

TEST_F(DeviceModelTest, ReaderChangesReachTheirRolesThroughDataChanged)
{
    auto const reader = bench->add(Model::Pelquin);
    auto const devices = manager();
    devices->start_polling();
    auto const& model = devices->device_model();
    // Attached after polling has begun, so signals from the first listing are not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    struct Case {
        char const* what;
        std::function<void()> change;
        int role;
        QVariant value;
    };
    for (auto const& [what, change, changed_role, value] : {
             Case{"cuvette in", [&] { reader->insert(); }, DeviceModel::OccupiedRole, int{DeviceModel::Occupied}},
             Case{"not initialised", [&] { reader->set_initialized(false); }, DeviceModel::InitializedRole, false},
             Case{"reference number", [&] { reader->set_reference_number(QStringLiteral("TBX 415")); },
                  DeviceModel::ReferenceNumberRole, QStringLiteral("TBX 415")},
             Case{"firmware corrupted", [&] { reader->set_firmware_corrupted(true); }, DeviceModel::CorruptedFirmwareRole, true},
         }) {
        // The changes pile up on one reader, but the recorded signals must not: each change has to
        // cause exactly one dataChanged.
        changed.clear();
        change();
        ASSERT_EQ(changed.count(), 1) << what;
        // Arguments 0 and 2 of dataChanged are the top left index and the list of changed roles.
        // The list may name further roles, so it is only searched for the expected one.
        EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 0) << what;
        EXPECT_TRUE(changed.at(0).at(2).value<QList<int>>().contains(changed_role)) << what;
        EXPECT_EQ(model.data(model.index(0), changed_role), value) << what;
    }
}

TEST_F(DeviceModelTest, OpenReadersOfOneTypeCountEachOther)
{
    auto const first = bench->add(Model::Pelquin);
    bench->add(Model::Pelquin);
    bench->add(Model::Miravex);
    auto const devices = manager();
    devices->start_polling();
    auto const& model = devices->device_model();
    // The count leaves out the reader itself: two open Pelquins see 1 each, the lone Miravex 0.
    EXPECT_EQ(role(model, 0, "similarOpenDevices"), 1);
    EXPECT_EQ(role(model, 1, "similarOpenDevices"), 1);
    EXPECT_EQ(role(model, 2, "similarOpenDevices"), 0);

    // Only open readers count, so closing the first takes the second from 1 to 0.
    first->close_connection();
    EXPECT_EQ(model.rowCount(), 3) << "a closed reader stays listed";
    EXPECT_EQ(role(model, 0, "open"), false);
    EXPECT_EQ(role(model, 1, "similarOpenDevices"), 0);
}

TEST_F(DeviceModelTest, AReaderLostMidExecutionFailsItThenLeavesAndComesBackAsANewRow)
{
    // With zero timing the calibration could be over before the reader is unplugged; two seconds
    // keep it running.
    bench->set_timing({std::chrono::seconds(2), std::chrono::seconds(2)});
    auto const reader = bench->add(Model::Pelquin);
    bench->add(Model::Miravex);
    auto const devices = manager();
    devices->start_polling();
    auto& model = devices->device_model();
    kivo::test::DeviceSignalLog log(*reader);
    // The model's signal is written into the log that also records the reader's signals, which
    // makes their relative order checkable: the execution fails first, then the connection closes,
    // and the row goes last.
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model, [&](QModelIndex const& parent, int first, int last) {
        log.mark("rows about to be removed " + std::to_string(first) + "-" + std::to_string(last) +
                 (parent.isValid() ? " child" : ""));
    });
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    reader->execute(Device::DF_Calibration);
    kivo::test::settle();
    bench->unplug(*reader);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"executed 5 failed", "open false", "rows about to be removed 0-0"}));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.device(0)->name(), QStringLiteral("Miravex"));

    bench->plug(reader);
    // The spy was attached after the first two rows, so it has seen just this one. Argument 1 of
    // rowsInserted is the first new row: 1, behind the Miravex that moved up to 0.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(model.device(1), reader);
    EXPECT_EQ(role(model, 1, "open"), true);
}

TEST_F(DeviceModelTest, SimulatedReadersOfTheMachineFollowTheEnvironment)
{
    struct Case {
        char const* value; // nullptr: unset
        std::vector<QString> names;
    };
    // The variable holds a comma-separated list whose order is kept. Unset, it stands for a
    // Pelquin and a Miravex; "none" gives no reader.
    for (auto const& [value, names] : {Case{nullptr, {QStringLiteral("Pelquin"), QStringLiteral("Miravex")}},
                                       Case{"miravex,zorvane-auto", {QStringLiteral("Miravex"), QStringLiteral("Zorvane Auto")}},
                                       Case{"none", {}}}) {
        if (value != nullptr)
            qputenv("KIVO_SIMULATED_READERS", value);
        else
            qunsetenv("KIVO_SIMULATED_READERS");
        std::vector<QString> found;
        for (auto const& device : osr::devices::system_source()->attached())
            found.push_back(device->name());
        EXPECT_EQ(found, names) << (value != nullptr ? value : "unset");
    }
    // The environment belongs to the whole process, so a leftover value would reach tests that run
    // later.
    qunsetenv("KIVO_SIMULATED_READERS");
}

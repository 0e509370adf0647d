/*
 * Tests two models stacked on the list of readers. The typed model adds a device type to each row,
 * derived from the driver name and one feature of the device. The compatible model on top adds
 * whether a predicate accepts the reader and whether it is busy, and keeps the index of the first
 * compatible row. That index is recomputed through posted events, so a test has to call settle
 * after a change before it reads the index or counts its signal. Fake devices take the place of
 * real readers.
 */
#include "fake_device.h"

#include "device/compatible_device_model.h"
#include "device/typed_device_model.h"
#include "log_capture.h"

#include "foundation/device/device_model.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using device::CompatibleDeviceModel;
using device::TypedDeviceModel;
using kivo::test::FakeDevice;
using DeviceType = TypedDeviceModel::DeviceType;
using osr::devices::Device;

constexpr auto automation_feature = Device::DF_PlatePresence;

// The posted recomputations of the first compatible row run.
void settle()
{
    // Delivers the events already posted to this thread's objects; no event loop runs in these
    // tests, so nothing else would deliver them.
    QCoreApplication::sendPostedEvents();
}

// One row of the driver table; a type of std::nullopt means that the driver must get no type at
// all.
struct TypeCase {
    char const* driver;
    bool automated;
    std::optional<DeviceType> type;
};

class DeviceTypeOfDriver : public testing::TestWithParam<TypeCase> {};

TEST_P(DeviceTypeOfDriver, FollowsTheDriversFamily)
{
    FakeDevice device(QString::fromLatin1(GetParam().driver));
    device.set_feature_available(automation_feature, GetParam().automated);
    EXPECT_EQ(TypedDeviceModel::device_type(device), GetParam().type);
}

// The family is found with or without a connection suffix such as ".usb", and the comparison minds
// the case, so the name in capitals gets no type. The automation feature turns a Zorvane into a
// ZorvaneAuto.
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceTypeOfDriver,
    testing::Values(TypeCase{"com.ostrel.pelquin.usb", false, DeviceType::Pelquin},
                    TypeCase{"com.ostrel.zorvane", false, DeviceType::Zorvane},
                    TypeCase{"com.ostrel.zorvane.hid", true, DeviceType::ZorvaneAuto},
                    TypeCase{"com.ostrel.miravex.serial", false, DeviceType::Miravex},
                    TypeCase{"COM.OSTREL.PELQUIN", false, std::nullopt},
                    TypeCase{"org.other.reader", false, std::nullopt}));

struct Readers {
    // The list has been moved into the member by the time the body runs, so the model must be
    // filled from devices and not from list.
    explicit Readers(std::vector<std::shared_ptr<Device>> list) : devices(std::move(list)) { model.set_devices(devices); }
    osr::foundation::device::DeviceModel model;
    std::vector<std::shared_ptr<Device>> devices;
};

// The rows whose type role a test saw announced (the device manager's own announcements of
// other roles pass through too).
std::vector<int> type_changes(QSignalSpy const& changed)
{
    // Takes the row of the top left index, so a signal that spans several rows counts as its first
    // one. A signal with an empty role list, which in Qt stands for all roles, is not counted.
    std::vector<int> rows;
    for (auto const& signal : changed)
        if (signal.at(2).value<QList<int>>().contains(TypedDeviceModel::TypeRole))
            rows.push_back(signal.at(0).value<QModelIndex>().row());
    return rows;
}

TEST(TypedDeviceModel, AReaderThatBecomesAutomatedReportsItsNewTypeInItsRowOnly)
{
    auto const plate = FakeDevice::make(QStringLiteral("com.ostrel.zorvane.usb"));
    auto const cuvette = FakeDevice::make(QStringLiteral("com.ostrel.pelquin.usb"));
    // The order matters below: the cuvette reader is row 0 and the plate reader is row 1.
    Readers readers({cuvette, plate});
    TypedDeviceModel typed(&readers.model);
    QSignalSpy const changed(&typed, &QAbstractItemModel::dataChanged);
    EXPECT_EQ(typed.index(1, 0).data(TypedDeviceModel::TypeRole).value<DeviceType>(), DeviceType::Zorvane);

    plate->set_feature_available(automation_feature, true);
    EXPECT_EQ(type_changes(changed), std::vector<int>{1});
    EXPECT_EQ(typed.index(1, 0).data(TypedDeviceModel::TypeRole).value<DeviceType>(), DeviceType::ZorvaneAuto);

    plate->set_feature_available(automation_feature, false);
    cuvette->set_feature_available(automation_feature, true);
    // The plate reader reports row 1 a second time as it loses the feature. The cuvette reader
    // then reports row 0 although it stays a Pelquin: the announcement follows the feature, not a
    // comparison of old and new type.
    EXPECT_EQ(type_changes(changed), (std::vector<int>{1, 0}));
    EXPECT_EQ(typed.index(0, 0).data(TypedDeviceModel::TypeRole).value<DeviceType>(), DeviceType::Pelquin);
    EXPECT_EQ(typed.roleNames().value(TypedDeviceModel::TypeRole), "type");
}

TEST(TypedDeviceModel, AReaderOfAnUnknownFamilyHasNoType)
{
    Readers readers({FakeDevice::make(QStringLiteral("org.other.reader"))});
    TypedDeviceModel const typed(&readers.model);
    // Only the type is missing for such a reader; its row exists and the other roles still pass
    // through from the device model.
    EXPECT_FALSE(typed.index(0, 0).data(TypedDeviceModel::TypeRole).isValid());
    EXPECT_EQ(typed.index(0, 0).data(osr::foundation::device::DeviceModel::NameRole).toString(), QStringLiteral("Reader"));
}

// Readers of three models; the predicate of a test decides which are compatible.
class CompatibleDevices : public testing::Test {
protected:
    std::shared_ptr<FakeDevice> first = FakeDevice::make(QStringLiteral("com.ostrel.pelquin.usb"), QStringLiteral("A"));
    std::shared_ptr<FakeDevice> second = FakeDevice::make(QStringLiteral("com.ostrel.miravex.usb"), QStringLiteral("B"));
    std::shared_ptr<FakeDevice> third = FakeDevice::make(QStringLiteral("com.ostrel.miravex.usb"), QStringLiteral("C"));
    osr::foundation::device::DeviceModel readers;
    TypedDeviceModel typed{&readers};
    // Declared before the model whose callback reads it. Assigning it tells the model nothing, so
    // a test must call on_busy_changed afterwards.
    Device const* busy_reader = nullptr;
    CompatibleDeviceModel compatible{&typed, [this](Device const& device) { return &device == busy_reader; }};
    // The spy exists from the start, so its count covers the whole test, including the changes
    // caused by set_devices.
    QSignalSpy first_row{&compatible, &CompatibleDeviceModel::first_compatible_row_index_changed};

    static CompatibleDeviceModel::Compatibility named(QString const& name)
    {
        // The name is captured by value because the model calls the predicate long after this
        // function has returned.
        return [name](Device const* device, DeviceType) { return device->name() == name; };
    }
};

TEST_F(CompatibleDevices, TheFirstCompatibleRowFollowsThePredicateOneTurnLater)
{
    readers.set_devices({first, second, third});
    settle();
    QSignalSpy const compatible_changed(&compatible, &QAbstractItemModel::dataChanged);

    compatible.set_compatibility_function(named(QStringLiteral("B")));
    // The recomputation is only posted at this point; the signal comes with settle.
    EXPECT_EQ(first_row.count(), 0);
    settle();
    ASSERT_EQ(first_row.count(), 1);
    EXPECT_EQ(first_row.at(0).at(0).toInt(), 1);
    EXPECT_EQ(compatible.first_compatible_row_index(), 1);
    EXPECT_FALSE(compatible.index(0, 0).data(CompatibleDeviceModel::CompatibleRole).toBool());
    EXPECT_TRUE(compatible.index(1, 0).data(CompatibleDeviceModel::CompatibleRole).toBool());

    compatible.set_compatibility_function(named(QStringLiteral("A")));
    settle();
    EXPECT_EQ(first_row.count(), 2);
    EXPECT_EQ(compatible.first_compatible_row_index(), 0);

    auto const signals_before = compatible_changed.count();
    // An equal predicate announces the rows again, but the first compatible row is still 0, so its
    // own signal is not sent a third time.
    compatible.set_compatibility_function(named(QStringLiteral("A")));
    settle();
    EXPECT_GT(compatible_changed.count(), signals_before);
    EXPECT_EQ(first_row.count(), 2);
}

TEST_F(CompatibleDevices, RemovingTheFirstCompatibleReaderMovesTheRow)
{
    readers.set_devices({first, second, third});
    // Accepts everyone but A, so rows 1 and 2 are compatible and the first is 1.
    compatible.set_compatibility_function([](Device const* device, DeviceType) { return device->name() != "A"; });
    settle();
    EXPECT_EQ(compatible.first_compatible_row_index(), 1);
    // C moves up from row 2 to row 1 as B goes. The index has the same value for another reader.
    readers.set_devices({first, third});
    settle();
    EXPECT_EQ(compatible.first_compatible_row_index(), 1);
    readers.set_devices({first});
    settle();
    EXPECT_EQ(compatible.first_compatible_row_index(), -1);
    // The two signals are the change to 1 and the change to -1. The step from B to C sent none,
    // because the number did not change.
    EXPECT_EQ(first_row.count(), 2);
}

TEST_F(CompatibleDevices, APredicateInstalledOnAnEmptyListTakesEffectWhenAReaderComes)
{
    QSignalSpy const changed(&compatible, &QAbstractItemModel::dataChanged);
    compatible.set_compatibility_function(named(QStringLiteral("B")));
    settle();
    // Without rows there is nothing to announce, and the index stays at -1, which means no
    // compatible row.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(first_row.count(), 0);

    readers.set_devices({second});
    // The predicate was kept, so the new reader moves the index from -1 to 0 without being asked
    // for again.
    settle();
    ASSERT_EQ(first_row.count(), 1);
    EXPECT_EQ(first_row.at(0).at(0).toInt(), 0);
}

TEST_F(CompatibleDevices, WithoutPredicateOrTypeNoReaderIsCompatible)
{
    auto const stranger = FakeDevice::make(QStringLiteral("org.other.reader"), QStringLiteral("B"));
    readers.set_devices({first, stranger});
    settle();
    // The first reader has a type, but without a predicate the answer is no.
    EXPECT_FALSE(compatible.index(0, 0).data(CompatibleDeviceModel::CompatibleRole).toBool());
    compatible.set_compatibility_function(named(QStringLiteral("B")));
    settle();
    // The stranger's name satisfies the predicate, so its missing type alone rules it out.
    EXPECT_FALSE(compatible.index(1, 0).data(CompatibleDeviceModel::CompatibleRole).toBool());
    EXPECT_EQ(compatible.first_compatible_row_index(), -1);
}

TEST_F(CompatibleDevices, BusyReadersAreReadAgainWhenTheJobsChange)
{
    readers.set_devices({first, second});
    // Created after the readers were set, so it counts only what the busy change sends.
    QSignalSpy const changed(&compatible, &QAbstractItemModel::dataChanged);
    busy_reader = second.get();
    compatible.on_busy_changed();
    ASSERT_EQ(changed.count(), 1);
    // One signal covers all rows, from the first to the bottom right index in row 1, and it names
    // the busy role alone so that the other roles are not read again.
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>().row(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{CompatibleDeviceModel::BusyRole});
    EXPECT_FALSE(compatible.index(0, 0).data(CompatibleDeviceModel::BusyRole).toBool());
    EXPECT_TRUE(compatible.index(1, 0).data(CompatibleDeviceModel::BusyRole).toBool());
    EXPECT_EQ(compatible.roleNames().value(CompatibleDeviceModel::BusyRole), "busy");
}

TEST_F(CompatibleDevices, ARowWithoutReaderAnswersNothing)
{
    kivo::test::LogCapture log;
    QSortFilterProxyModel unrelated;
    // An index of an unrelated empty model leads to no reader. The model has to log that and
    // return invalid data instead of dereferencing a null device.
    EXPECT_FALSE(typed.data(unrelated.index(0, 0), TypedDeviceModel::TypeRole).isValid());
    EXPECT_TRUE(log.contains("Backing device model returned a nullptr"));
}

} // namespace

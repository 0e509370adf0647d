// The protocols a reader is offered, over protocol lists of a database of the test's own.

#include "../../../device/fake_device.h"

#include "data/protocol/errors/compatible_protocol_model.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/protocol_list_model.h"
#include "log_capture.h"

#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "wait_for.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using data::protocol::errors::CompatibleProtocolModel;
using data::protocol::ProtocolListModel;
using kivo::test::FakeDevice;
using osr::devices::Device;

// The rows of every "error" announcement.
int error_announcements(QSignalSpy const& changed)
{
    // Argument 2 of dataChanged is the list of changed roles. An empty list, by which Qt means
    // that any role may have changed, is not counted.
    int count = 0;
    for (auto const& signal : changed)
        count += signal.at(2).value<QList<int>>().contains(ProtocolListModel::ErrorRole) ? 1 : 0;
    return count;
}

// Sets up two Pelquin protocols and one Miravex protocol, and a reader that offers 405 only, so
// that row 0 fits it and row 1 does not.
class CompatibleProtocols : public testing::Test {
protected:
    // These return the registry's own lists by reference, so what is added here is what the model
    // reads. Their return types are deduced from the bodies, so they must stand before the
    // constructor that calls them.
    auto& pelquin() { return registry->manager<data::protocol::pelquin::PelquinProtocolManager>()->list_model(); }
    auto& miravex() { return registry->manager<data::protocol::miravex::MiravexProtocolManager>()->list_model(); }

    CompatibleProtocols()
    {
        registry->emplace_manager<data::protocol::pelquin::PelquinProtocolManager>(database, "protocol", "plq");
        registry->emplace_manager<data::protocol::miravex::MiravexProtocolManager>(database, "protocol", "mvx");
        // The lists load in the background, and protocols are added only once that has ended.
        // EXPECT is used because googletest's ASSERT macros cannot return from a constructor.
        EXPECT_TRUE(kivo::test::wait_for([this] { return !registry->loading(); }, 10000));
        for (int const wavelength : {405, 620}) {
            // Adding at rowCount() appends, which fixes the order the tests rely on: 405 in row 0,
            // 620 in row 1.
            auto const protocol = pelquin().emplace(pelquin().rowCount());
            protocol->set_name("At " + std::to_string(wavelength));
            protocol->set_wavelength(wavelength);
        }
        miravex().emplace(0)->set_name("Fluorescence");
        cuvette_reader->offer_wavelengths({405});
    }

    [[nodiscard]] bool error(int row) const { return model.index(row, 0).data(ProtocolListModel::ErrorRole).toBool(); }
    [[nodiscard]] QString name(int row) const { return model.index(row, 0).data(ProtocolListModel::NameRole).toString(); }

    // Declared before the database, so the directory exists when the database is built and is
    // removed last.
    QTemporaryDir folder;
    std::shared_ptr<osr::foundation::data::Database> database = std::make_shared<osr::foundation::data::Database>(
        "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "test"}, std::filesystem::path(folder.path().toStdString()));
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    CompatibleProtocolModel model{registry};
    std::shared_ptr<FakeDevice> cuvette_reader = FakeDevice::make(QStringLiteral("com.ostrel.pelquin.usb"), QStringLiteral("P"));
};

TEST_F(CompatibleProtocols, AReaderIsOfferedItsModelsProtocolsJudgedAgainstIt)
{
    model.set_device(cuvette_reader);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(name(0), QStringLiteral("At 405"));
    EXPECT_EQ(name(1), QStringLiteral("At 620"));
    EXPECT_FALSE(error(0));
    EXPECT_TRUE(error(1));

    QSignalSpy const changed(&model, &QAbstractItemModel::dataChanged);
    // The reader now offers 620 too, so row 1 must lose its error without set_device being called
    // again.
    cuvette_reader->offer_wavelengths({405, 620});
    EXPECT_GE(error_announcements(changed), 1);
    EXPECT_FALSE(error(1));

    // A slot status has no bearing on compatibility, so a change of that descriptor must not cause
    // any announcement.
    auto const before = changed.count();
    cuvette_reader->set_descriptor(Device::DF_SlotStatus, QVariant(1));
    EXPECT_EQ(changed.count(), before);
}

TEST_F(CompatibleProtocols, AnotherReaderReplacesTheListAndTheFormerOneIsNoLongerFollowed)
{
    model.set_device(cuvette_reader);
    auto const plate_reader = FakeDevice::make(QStringLiteral("com.ostrel.miravex.usb"), QStringLiteral("M"));
    model.set_device(plate_reader);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(name(0), QStringLiteral("Fluorescence"));

    // Created after the switch, so signals from replacing the list are not counted.
    QSignalSpy const changed(&model, &QAbstractItemModel::dataChanged);
    cuvette_reader->offer_wavelengths({405, 620, 700});
    EXPECT_EQ(changed.count(), 0);
    // Shows that the silence before came from dropping the former reader and not from following
    // none.
    plate_reader->offer_filter_sets({});
    EXPECT_GE(error_announcements(changed), 1);
}

// A reader is never taken for a model it is not.
TEST_F(CompatibleProtocols, AReaderOfNoKnownModelOrOfAModelWithoutProtocolsListsNothing)
{
    // Must exist before the readers are set, as the messages are logged during set_device.
    kivo::test::LogCapture log;
    // Starting from a filled list makes the zero rows below prove that the old ones were cleared.
    model.set_device(cuvette_reader);
    model.set_device(FakeDevice::make(QStringLiteral("org.other.reader")));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(log.contains("The reader Reader-1 is of no known device model and runs no protocol"));

    // This model is recognised, but the fixture registers managers for Pelquin and Miravex only.
    model.set_device(FakeDevice::make(QStringLiteral("com.ostrel.zorvane.usb")));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(log.contains("No protocols are registered for the reader's device model 1"));

    QSignalSpy const changed(&model, &QAbstractItemModel::dataChanged);
    // With no rows there is no range to announce, so the check must stay silent.
    model.check_compatibility();
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(CompatibleProtocols, WithoutReaderTheListStaysAndIsJudgedAgainstNone)
{
    model.set_device(cuvette_reader);
    // No reader keeps the former reader's rows, unlike an unknown reader, which empties the list.
    model.set_device(nullptr);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data(ProtocolListModel::NameRole).toString(), QStringLiteral("At 405"));
}

} // namespace

// The plate-warning service over a device manager listing simulated plate readers: the warning
// 30 s after a readout with the plate inside, withdrawn when the plate goes, a measurement starts,
// the reader calibrates or goes away.

#include "readout/plate_warning_checker.h"
#include "readout/plate_warning_service.h"

#include "devices/simulation/bench.h"
#include "devices/simulation/simulated_reader.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {

using osr::devices::Device;
using osr::devices::simulation::Model;
using osr::devices::simulation::SimulatedReader;
using readout::PlateWarningChecker;
using readout::PlateWarningService;
using namespace std::chrono_literals;

// Lets the readers answer and the manager follow its source.
void settle()
{
    // Handling one event may queue the next, so a single turn is not enough. The fixed number of
    // turns also ends the loop when events keep coming.
    for (int round = 0; round < 20; ++round)
        QCoreApplication::processEvents();
}

struct PlateWarningServiceTest : ::testing::Test {
    PlateWarningServiceTest()
    {
        // Without delays the simulated readers answer within settle(), so no test has to wait in
        // real time.
        bench->set_timing({0ms, 0ms});
        manager->start_polling();
    }

    std::shared_ptr<SimulatedReader> add(Model model)
    {
        // The manager learns of the new reader through events. They run before the reader is
        // handed out, so a test can use it at once.
        auto reader = bench->add(model);
        settle();
        return reader;
    }

    // Timers are found by object name, so the strings the tests pass must match the names the
    // checker gives its timers. The result is null when the reader has no checker or the checker
    // has no such timer.
    QTimer* timer(QString const& id, char const* name) const
    {
        auto* checker = service.find_checker(id);
        return checker ? checker->findChild<QTimer*>(QString::fromLatin1(name)) : nullptr;
    }

    // The readout ends with the plate inside and the warning delay is over.
    void readout_ends_and_delay_passes(SimulatedReader& reader)
    {
        service.on_readout_finished(reader);
        // The timeout handler is called directly instead of waiting for the delay timer. It only
        // asks the reader for its slot status; the warning follows once the answer has come, hence
        // the settle() after it.
        service.checker_for(reader)->handle_warning_delay_timeout();
        settle();
    }

    // The order of these members matters: the manager is built from the bench, the service from
    // the manager and the spies from the service. They are destroyed in reverse, so nothing
    // outlives what it was built on.
    std::shared_ptr<osr::devices::simulation::Bench> bench = std::make_shared<osr::devices::simulation::Bench>();
    std::shared_ptr<osr::foundation::device::DeviceManager> manager =
        std::make_shared<osr::foundation::device::DeviceManager>(osr::foundation::device::DeviceManager::Configuration{
            3600, {"com.ostrel.pelquin", "com.ostrel.zorvane", "com.ostrel.miravex"}, bench});
    PlateWarningService service{manager};
    QSignalSpy shown{&service, &PlateWarningService::notification_requested};
    QSignalSpy closed{&service, &PlateWarningService::notification_close_requested};
};

TEST_F(PlateWarningServiceTest, APlateLeftInAfterTheReadoutIsWarnedAboutOnce)
{
    auto const reader = add(Model::Zorvane);
    reader->insert();
    service.on_readout_finished(*reader);
    auto* delay = timer(reader->serial(), "warning delay timer");
    ASSERT_NE(delay, nullptr);
    EXPECT_TRUE(delay->isActive());
    EXPECT_EQ(delay->interval(), 30000);
    EXPECT_TRUE(delay->isSingleShot());
    // Both timers start with the end of the readout: the delay runs once after 30 s, the
    // monitoring checks every 10 s, even before a warning is shown.
    auto* monitoring = timer(reader->serial(), "plate monitoring timer");
    EXPECT_TRUE(monitoring->isActive());
    EXPECT_EQ(monitoring->interval(), 10000);

    service.checker_for(*reader)->handle_warning_delay_timeout();
    settle();
    ASSERT_EQ(shown.size(), 1);
    // The arguments of the request are the reader's id, the title and the details. The id is what
    // later ties a dismissal or a close request to this warning.
    EXPECT_EQ(shown.front().at(0).toString(), reader->serial());
    // The title is filled in two steps: name and serial go into the device text, and that text
    // goes into the title.
    EXPECT_EQ(shown.front().at(1).toString(),
              qtTrId("notification-plate-removal").arg(qtTrId("notification-plate-removal-device").arg("Zorvane", reader->serial())));
    EXPECT_EQ(shown.front().at(2).toString(), qtTrId("notification-plate-removal-details"));

    // The periodic check finds the plate again: no second warning. Then the plate goes.
    service.checker_for(*reader)->handle_plate_monitoring_timeout();
    settle();
    EXPECT_EQ(shown.size(), 1);
    reader->remove();
    service.checker_for(*reader)->handle_plate_monitoring_timeout();
    settle();
    // This spy was not cleared on the way, so a count of one also shows that neither the end of
    // the readout nor the earlier checks asked to close anything.
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(monitoring->isActive());
}

TEST_F(PlateWarningServiceTest, TheWarningIsWithdrawnByWhatEndsTheExposure)
{
    struct Case {
        char const* what;
        // Each action gets both the service and the reader, since a readout's start is reported to
        // the service while the other two happen at the reader.
        std::function<void(PlateWarningService&, SimulatedReader&)> act;
    };
    std::vector<Case> const cases{
        {"plate taken out", [](auto&, SimulatedReader& reader) { reader.remove(); }},
        {"measurement started", [](PlateWarningService& service, SimulatedReader& reader) { service.on_readout_started(reader); }},
        {"calibrated", [](auto&, SimulatedReader& reader) { reader.execute(Device::DF_Calibration); }},
    };
    auto const reader = add(Model::Miravex);
    for (auto const& [what, act] : cases) {
        SCOPED_TRACE(what);
        // One reader serves all cases and the first case takes the plate out, so every round puts
        // it in again.
        reader->insert();
        service.on_readout_finished(*reader);
        // Clears the requests of the previous round and of the readout's end, so that what is
        // counted below comes from the action.
        closed.clear();
        act(service, *reader);
        settle();
        // The close is requested although the delay has not run out and no warning was shown. More
        // than one request is allowed, as several signals may report the same change.
        EXPECT_GE(closed.size(), 1);
        EXPECT_FALSE(timer(reader->serial(), "warning delay timer")->isActive());
        EXPECT_FALSE(service.find_checker(reader->serial())->warning_armed());
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(PlateWarningServiceTest, OnlyThePlainAbsorbanceReaderIsPolled)
{
    auto const plain = add(Model::Zorvane);
    auto const automated = add(Model::ZorvaneAuto);
    auto const fluorescence = add(Model::Miravex);
    for (auto const& reader : {plain, automated, fluorescence})
        service.on_readout_finished(*reader);
    EXPECT_TRUE(service.find_checker(plain->serial())->monitoring());
    EXPECT_FALSE(service.find_checker(automated->serial())->monitoring());
    EXPECT_FALSE(service.find_checker(fluorescence->serial())->monitoring());
    // The timer exists for a reader that is not polled too; it is just not started.
    EXPECT_FALSE(timer(fluorescence->serial(), "plate monitoring timer")->isActive());
}

TEST_F(PlateWarningServiceTest, TheAutomatedReaderIsClearedWhenItNoLongerDetectsThePlate)
{
    auto const reader = add(Model::ZorvaneAuto);
    reader->insert();
    readout_ends_and_delay_passes(*reader);
    ASSERT_EQ(shown.size(), 1);
    closed.clear();
    reader->remove();
    // No handler is called here: the change the reader reports by itself is enough to withdraw the
    // warning.
    settle();
    EXPECT_GE(closed.size(), 1);
}

TEST_F(PlateWarningServiceTest, ADismissedWarningStopsTheChecksWithoutAskingToCloseIt)
{
    auto const reader = add(Model::Zorvane);
    reader->insert();
    readout_ends_and_delay_passes(*reader);
    ASSERT_EQ(shown.size(), 1);
    closed.clear();
    service.on_notification_dismissed(reader->serial());
    EXPECT_FALSE(timer(reader->serial(), "plate monitoring timer")->isActive());
    // The notification is already gone when it is dismissed, so a close request for it would be
    // pointless.
    EXPECT_TRUE(closed.isEmpty());
}

// The warning guards the reader against the plate's vapours: a dismissal quiets it until the
// next readout ends, never longer. The plain reader, which is only polled, cannot tell a plate
// swapped between two readouts from one left in: either is warned about again.
TEST_F(PlateWarningServiceTest, ADismissedWarningComesBackAfterTheNextReadout)
{
    for (auto const model : {Model::Miravex, Model::ZorvaneAuto, Model::Zorvane}) {
        SCOPED_TRACE(static_cast<int>(model));
        // The spy is shared by all rounds, and the counts of 1 and 2 below hold for one model at a
        // time.
        shown.clear();
        auto const reader = add(model);
        reader->insert();
        readout_ends_and_delay_passes(*reader);
        ASSERT_EQ(shown.size(), 1);
        service.on_notification_dismissed(reader->serial());
        settle();
        EXPECT_EQ(shown.size(), 1) << "no warning until a readout ends";

        // The plate stays in throughout, so the second warning comes from the new readout and not
        // from a plate put in again.
        service.on_readout_started(*reader);
        readout_ends_and_delay_passes(*reader);
        ASSERT_EQ(shown.size(), 2) << "the next readout's end brings the warning back";
        EXPECT_EQ(shown.back().at(0).toString(), reader->serial());
    }
}

TEST_F(PlateWarningServiceTest, TheSingleCuvetteReaderNeverGetsAChecker)
{
    auto const reader = add(Model::Pelquin);
    service.on_readout_finished(*reader);
    // Neither the end nor the start of a readout may create a checker for this kind of reader.
    service.on_readout_started(*reader);
    EXPECT_EQ(service.find_checker(reader->serial()), nullptr);
    EXPECT_TRUE(closed.isEmpty());
}

TEST_F(PlateWarningServiceTest, AReaderUnpluggedWhileCheckingClosesItsWarningAndLosesItsChecker)
{
    auto const reader = add(Model::Zorvane);
    reader->insert();
    service.on_readout_finished(*reader);
    // The slot status is asked for, and the reader goes before it answers.
    service.checker_for(*reader)->handle_warning_delay_timeout();
    bench->unplug(*reader);
    settle();
    // The test still holds the reader, so its serial can be read after the unplugging.
    EXPECT_EQ(service.find_checker(reader->serial()), nullptr);
    ASSERT_FALSE(closed.isEmpty());
    EXPECT_EQ(closed.back().at(0).toString(), reader->serial());
    EXPECT_TRUE(shown.isEmpty());
}

// A plate reader that tells neither serial nor location.
class NamelessReader : public SimulatedReader {
public:
    NamelessReader()
        : SimulatedReader(Identity{.name = QStringLiteral("Plate"), .driver = QStringLiteral("com.ostrel.miravex")},
                          {DF_SlotStatus}, nullptr)
    {
        // This reader is not made by the bench, which sets the timing of the others, so it has to
        // set its own.
        set_timing({0ms, 0ms});
    }

protected:
    // Slot status is the one feature declared, so these overrides have no readings to give.
    std::optional<QVariant> measure(DeviceFeature, QVariant const&) override { return std::nullopt; }
    QList<QVariant> measurement_transients(DeviceFeature, QVariant const&) const override { return {}; }
};

TEST_F(PlateWarningServiceTest, AReaderWithoutSerialIsNamedByItsAddressAndItsNameAlone)
{
    // Owned by the test alone and not listed by the manager, so that it can be destroyed further
    // down while its checker lives on.
    auto reader = std::make_unique<NamelessReader>();
    // The id is the address in hexadecimal without a prefix: an object at 0x1f40 would get "1f40".
    // It is unique among living readers only.
    EXPECT_EQ(readout::plate_warning_notification_id(*reader), QString::number(reinterpret_cast<quintptr>(reader.get()), 16));
    EXPECT_EQ(readout::plate_warning_device_label(*reader), QStringLiteral("Plate"));
    reader->insert();
    readout_ends_and_delay_passes(*reader);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().at(1).toString(), qtTrId("notification-plate-removal").arg(QStringLiteral("Plate")));

    // A reader destroyed while watched: its checker stops and calls nothing.
    auto const id = readout::plate_warning_notification_id(*reader);
    service.on_readout_finished(*reader);
    // The id had to be taken before this, as it is computed from the reader itself. Unlike after
    // an unplugging, the checker can still be found.
    reader.reset();
    EXPECT_FALSE(service.find_checker(id)->monitoring());
    EXPECT_FALSE(timer(id, "warning delay timer")->isActive());
    // A late timeout or an explicit check must not reach for the destroyed reader.
    service.find_checker(id)->handle_warning_delay_timeout();
    service.find_checker(id)->check_now();
}

} // namespace

// The absorbance plate readouts on a simulated Zorvane: empty slot, calibration per wavelength,
// the plate read once per wavelength (endpoint) or per cycle (kinetic).

#include "readout/zorvane/zorvane_endpoint_workflow.h"
#include "readout/zorvane/zorvane_kinetic_workflow.h"

#include "plate_fixture.h"

#include "data/assay/zorvane/zorvane_assay.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "devices/absorbance_measurement_config.h"
#include "devices/simulation/zorvane_reader.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <utility>

namespace {

using data::assay::BaseAssay;
using data::protocol::zorvane::ZorvaneProtocol;
using osr::devices::Device;
using readout::test::settle;
using readout::zorvane::ZorvaneEndpointWorkflow;
using readout::zorvane::ZorvaneKineticWorkflow;
using State = BaseAssay::WorkflowState;
using namespace std::chrono_literals;

// With the default of -1 the reference wavelength is left unset. The automatic flag decides
// whether inserting the plate starts the reading or the user has to confirm it.
ZorvaneProtocol zorvane_protocol(std::vector<int> const& wavelengths, int reference = -1, bool automatic = false)
{
    ZorvaneProtocol protocol;
    protocol.set_wavelengths(wavelengths);
    // A protocol with several signal wavelengths has no reference.
    if (reference >= 1)
        protocol.set_reference_wavelength(reference);
    protocol.set_automatic_measurement(automatic);
    return protocol;
}

// Takes the protocol by value, so a call can wrap zorvane_protocol() directly. The duration of 600
// s is set for infinite runs as well, where the workflow is expected to ignore it and report a
// total of 0.
ZorvaneProtocol kinetic(ZorvaneProtocol protocol, long interval_seconds, bool infinite)
{
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_interval_value(interval_seconds);
    protocol.set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_duration_value(600);
    protocol.set_kinetic_infinite_duration(infinite);
    return protocol;
}

struct ZorvaneWorkflowTest : ::testing::Test {
    ZorvaneWorkflowTest() { reader.set_timing({0ms, 0ms}); }

    // On return the events have run, so the workflow already stands where it first needs the
    // plate, the user or a retry. A test that wants to see signals from before that point has to
    // build the workflow itself and connect before settling. The assay stays in the fixture, where
    // the checks read it.
    template<class Workflow>
    std::unique_ptr<Workflow> start(ZorvaneProtocol const& protocol)
    {
        assay = std::make_shared<data::assay::zorvane::ZorvaneAssay>(protocol);
        auto workflow = std::make_unique<Workflow>(reader, assay, nullptr);
        settle(reader);
        return workflow;
    }

    void act(auto&& action)
    {
        action();
        settle(reader);
    }

    // One text per plate reading, in the order they were stored. The first well stands for the
    // whole plate, and at() throws if a reading has no values.
    [[nodiscard]] std::vector<std::string> quantities() const
    {
        std::vector<std::string> texts;
        for (auto const& plate : assay->endpoint_measurements())
            texts.push_back(plate.values.at(0).quantity);
        return texts;
    }

    // A workflow keeps using this reader. Tests hold their workflow in a local variable, which
    // goes before the fixture and its reader do.
    osr::devices::simulation::ZorvaneReader reader{1, false};
    std::shared_ptr<data::assay::zorvane::ZorvaneAssay> assay;
};

TEST_F(ZorvaneWorkflowTest, AnEndpointReadoutCalibratesAndReadsEveryWavelength)
{
    QList<float> progress;
    QList<bool> with_progress;
    assay = std::make_shared<data::assay::zorvane::ZorvaneAssay>(zorvane_protocol({450, 620}));
    std::vector<QList<int>> configured;
    QObject::connect(&reader, &Device::executed, [&](Device::DeviceFeature feature) {
        // The configuration is read at the moment each calibration ends, because the next
        // wavelength replaces it.
        if (feature == Device::DF_Calibration)
            configured.push_back(reader.configuration(Device::DF_AbsorbanceMeasurement)
                                     .value<osr::devices::AbsorbanceMeasurement_config>()
                                     .wavelengths());
    });
    // Built by hand instead of through start(): the connections below must be in place before the
    // first event runs, or the early progress would go unseen.
    auto workflow = std::make_unique<ZorvaneEndpointWorkflow>(reader, assay, nullptr);
    QObject::connect(workflow.get(), &readout::BaseWorkflow::progress_changed,
                     [&] { progress.append(workflow->progress()); });
    QObject::connect(workflow.get(), &readout::BaseWorkflow::readout_with_progress_changed,
                     [&] { with_progress.append(workflow->readout_with_progress()); });
    settle(reader);

    EXPECT_EQ(workflow->active_state_names(), QStringList{"await-plate"});
    // The two calibrations bring the progress to 0.25 and 0.5, before any plate is read. The bar
    // is shown while they run and hidden again when the workflow waits for the plate.
    EXPECT_EQ(progress, (QList<float>{0.25F, 0.5F}));
    EXPECT_EQ(with_progress, (QList<bool>{true, false}));
    // Each wavelength is calibrated on its own. The second number of a pair is the reference, with
    // -1 for none.
    EXPECT_EQ(configured, (std::vector<QList<int>>{{450, -1}, {620, -1}}));
    EXPECT_TRUE(workflow->needs_confirmation());
    EXPECT_EQ(workflow->current_sub_step(), 2);
    act([&] { reader.insert(); });
    // In a manual protocol the inserted plate alone starts nothing; the reading waits for this
    // confirmation.
    act([&] { workflow->confirm(); });

    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_EQ(quantities(), (std::vector<std::string>{"OD@450nm", "OD@620nm"}));
    EXPECT_EQ(assay->endpoint_measurements().front().values.size(), 96U);
    EXPECT_EQ(readout::test::meta_value(*assay, "csv-export-meta-configuration"), "OD@450nm, OD@620nm");
    // Only the presence of the end time is checked, as its value depends on when the test runs.
    EXPECT_TRUE(readout::test::meta_value(*assay, "measurements-end-time"));
}

TEST_F(ZorvaneWorkflowTest, AReferenceWavelengthNamesEveryReadingAndGoesToTheReader)
{
    auto workflow = start<ZorvaneEndpointWorkflow>(zorvane_protocol({450}, 690, true));
    // The protocol is automatic, so putting the plate in is enough and no confirm() follows.
    act([&] { reader.insert(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    // Signal and reference make one reading with a combined name, not one reading each.
    EXPECT_EQ(quantities(), (std::vector<std::string>{"OD@450nm-OD@690nm"}));
    EXPECT_EQ(readout::test::meta_value(*assay, "csv-export-meta-configuration"), "OD@450nm-OD@690nm");
    EXPECT_EQ(reader.configuration(Device::DF_AbsorbanceMeasurement).value<osr::devices::AbsorbanceMeasurement_config>().wavelengths(),
              (QList<int>{450, 690}));
}

TEST_F(ZorvaneWorkflowTest, APlateLeftInTheSlotIsAskedAgainOnConfirmAndNeverCalibratedWith)
{
    // The plate goes in before the workflow exists, so the first look at the slot already finds
    // it.
    reader.insert();
    auto workflow = start<ZorvaneEndpointWorkflow>(zorvane_protocol({450}));
    EXPECT_EQ(workflow->active_state_names(), QStringList{"ensure-empty-slot"});
    EXPECT_TRUE(workflow->needs_confirmation());
    // Confirming does not skip the check: the slot is asked again, and with the plate still in,
    // the workflow comes back to the same state.
    act([&] { workflow->confirm(); });
    EXPECT_EQ(workflow->active_state_names(), QStringList{"ensure-empty-slot"});
    EXPECT_TRUE(workflow->needs_confirmation());
    reader.remove();
    act([&] { workflow->confirm(); });
    EXPECT_EQ(workflow->active_state_names(), QStringList{"await-plate"});
    // A single wavelength: the calibration result fills the progress, no bar is shown.
    EXPECT_FLOAT_EQ(workflow->progress(), 1.0F);
    EXPECT_FALSE(workflow->readout_with_progress());
}

TEST_F(ZorvaneWorkflowTest, ARecoverableFailureOfTheSecondReadingIsRetriedWithEveryWavelengthReadOnce)
{
    // Both calibrations are over when start() returns, so the failure set up next can only meet
    // the plate readings.
    auto workflow = start<ZorvaneEndpointWorkflow>(zorvane_protocol({450, 620}));
    // The first reading succeeds, the next one fails, once.
    QObject::connect(&reader, &Device::executed, [&, armed = false](Device::DeviceFeature feature) mutable {
        // exchange() returns the old flag and sets it to true. After the first reading it returns
        // false, which arms the failure for the second; after each later reading it returns true
        // and nothing more is armed, so the retry succeeds.
        if (feature == Device::DF_AbsorbanceMeasurement && !std::exchange(armed, true))
            reader.fail_next_execution(Device::DF_AbsorbanceMeasurement, Device::recoverable_error_code);
    });
    act([&] { workflow->confirm(); });
    EXPECT_EQ(workflow->active_state_names(), QStringList{"measure-plate-error"});
    EXPECT_TRUE(workflow->error_recoverable());
    // The reading at 450 nm is kept although the step failed.
    EXPECT_EQ(assay->endpoint_measurements().size(), 1U);
    act([&] { workflow->retry(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    // The retry goes on with 620 nm. Starting over would have stored 450 nm twice.
    EXPECT_EQ(quantities(), (std::vector<std::string>{"OD@450nm", "OD@620nm"}));
}

TEST_F(ZorvaneWorkflowTest, AFatalErrorCannotBeRetried)
{
    auto workflow = start<ZorvaneEndpointWorkflow>(zorvane_protocol({450}));
    // Set after start(), so calibration is past and the failure meets the reading that confirm()
    // starts. The code differs from recoverable_error_code, which is what rules out a retry.
    reader.fail_next_execution(Device::DF_AbsorbanceMeasurement, 0x8050, QStringLiteral("device-error-lamp"));
    act([&] { workflow->confirm(); });
    EXPECT_EQ(workflow->active_state_names(), QStringList{"measure-plate-error"});
    EXPECT_FALSE(workflow->error_recoverable());
    EXPECT_TRUE(workflow->error_description().contains(qtTrId("device-error-lamp")));
}

TEST_F(ZorvaneWorkflowTest, AReadingThatIsNoListOfValuesIsAFailedReading)
{
    auto workflow = start<ZorvaneEndpointWorkflow>(zorvane_protocol({450}));
    // The execution itself succeeds; it is the text in place of a list that makes the workflow
    // treat it as failed and store nothing.
    reader.queue_result(Device::DF_AbsorbanceMeasurement, QVariant(QStringLiteral("garbled")));
    act([&] { workflow->confirm(); });
    EXPECT_EQ(workflow->active_state_names(), QStringList{"measure-plate-error"});
    EXPECT_TRUE(assay->endpoint_measurements().empty());
}

TEST_F(ZorvaneWorkflowTest, AnActionRequestIsConfirmedOnceAndAbortedWhenTheWorkflowGoes)
{
    // Has to be set before the workflow starts, as calibration begins without waiting for the
    // user.
    reader.require_action(Device::DF_Calibration);
    auto workflow = start<ZorvaneEndpointWorkflow>(zorvane_protocol({450}));
    EXPECT_TRUE(workflow->needs_confirmation());
    // A request without a text of its own gets the general one; the lid request further down
    // brings its own.
    EXPECT_EQ(workflow->current_sub_step_description(), qtTrId("device-action-required"));
    act([&] { workflow->confirm(); });
    EXPECT_EQ(workflow->active_state_names(), QStringList{"await-plate"});

    reader.require_action(Device::DF_AbsorbanceMeasurement, QStringLiteral("device-action-lid"));
    // The same confirm() serves two purposes: before, it answered the reader's request, and here
    // it confirms the plate, after which the reading raises the next request.
    act([&] { workflow->confirm(); });
    EXPECT_EQ(workflow->current_sub_step_description(), qtTrId("device-action-lid"));
    // The spy must exist before the workflow goes, as that is what ends the open request.
    QSignalSpy answers(&reader, &Device::executed);
    workflow.reset();
    // wait() counts only signals that arrive while it runs, so the answer has to come through the
    // event loop after the reset. Stopping here on failure also protects front() below from an
    // empty list.
    ASSERT_TRUE(answers.wait(5000));
    EXPECT_FALSE(answers.front().at(1).toBool());
    EXPECT_EQ(assay->workflow_state(), State::Aborted);
}

TEST_F(ZorvaneWorkflowTest, WithoutSignalWavelengthsTheStepIsAnErrorAndNothingRuns)
{
    auto workflow = start<ZorvaneEndpointWorkflow>(zorvane_protocol({}));
    EXPECT_EQ(workflow->active_state_names(), QStringList{"invalid configuration"});
    EXPECT_FALSE(workflow->error_recoverable());
    EXPECT_EQ(workflow->error_title(), qtTrId("no-signal-wavelength-selected"));
    // Nothing was even queued: the protocol is rejected before the slot check or a calibration.
    EXPECT_EQ(reader.pending_executions(), 0);
}

TEST_F(ZorvaneWorkflowTest, AKineticReadoutReadsEveryWavelengthPerCycleUntilTheUserEndsAnInfiniteRun)
{
    // The calibration waits for the user, meanwhile the plate goes in: the automatic run starts
    // with the plate that is in when the calibration ends.
    reader.require_action(Device::DF_Calibration);
    auto workflow = start<ZorvaneKineticWorkflow>(kinetic(zorvane_protocol({405, 450}, -1, true), 30, true));
    readout::test::SteppedClock clock;
    auto const origin = clock.now;
    // The first cycle has not begun, because calibration still waits for the user, so even that
    // cycle is timed by the stepped clock.
    clock.attach(*workflow);
    EXPECT_TRUE(workflow->timer_infinite());
    // A total of 0 stands for an endless run, although the protocol carries a duration of 600 s.
    // The sub timer still counts the 30 s interval.
    EXPECT_EQ(workflow->timer_total_seconds(), 0U);
    EXPECT_EQ(workflow->sub_timer_total_seconds(), 30U);
    reader.insert();
    act([&] { workflow->confirm(); });
    // Several states are active at once in a kinetic run, so the list is searched rather than
    // compared as a whole.
    EXPECT_TRUE(workflow->active_state_names().contains(QStringLiteral("kinetic-check-status")));

    readout::test::interval_over(*workflow, clock, origin.addSecs(30), reader);
    // The clock jumps from 30 s to 3600 s past 118 interval points, from 60 s to 3570 s. They are
    // not made up for: the jump gives one cycle, which makes three with those at 0 s and 30 s.
    readout::test::interval_over(*workflow, clock, origin.addSecs(3600), reader);
    act([&] { workflow->next_step(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    auto const cycles = assay->kinetic_measurements();
    ASSERT_EQ(cycles.size(), 3U);
    for (auto const& cycle : cycles) {
        ASSERT_EQ(cycle.size(), 2U);
        EXPECT_EQ(cycle[0].values.at(0).quantity, "OD@405nm");
        EXPECT_EQ(cycle[1].values.at(0).quantity, "OD@450nm");
    }
    // The schedule holds the time of the late cycle itself, not that of the interval point after
    // the second one.
    EXPECT_EQ(assay->kinetic_measurement_schedule().back(), readout::test::time_point_of(origin.addSecs(3600)));
    // After the end no timer may be left to start another cycle, and the countdown has no start
    // time.
    EXPECT_FALSE(readout::test::interval_timer(*workflow)->isActive());
    EXPECT_FALSE(workflow->sub_timer_start_time().isValid());
}

TEST_F(ZorvaneWorkflowTest, AManualKineticReadoutWaitsForThePlateConfirmAndTheUsersStart)
{
    auto workflow = start<ZorvaneKineticWorkflow>(kinetic(zorvane_protocol({405}), 10, false));
    EXPECT_EQ(workflow->active_state_names(), QStringList{"await-plate"});
    EXPECT_TRUE(workflow->needs_confirmation());
    EXPECT_EQ(workflow->timer_total_seconds(), 600U);
    // Confirming the plate only leads to a second stop; the first cycle waits for measure().
    act([&] { workflow->confirm(); });
    EXPECT_TRUE(workflow->active_state_names().contains(QStringLiteral("kinetic-await-start")));
    act([&] { workflow->measure(); });
    // No stepped clock is used here. The interval of 10 s is long compared with settling, so just
    // the first cycle is taken.
    EXPECT_EQ(assay->kinetic_measurements().size(), 1U);
    // next_step() ends a run of limited duration early as well, long before its 600 s are over.
    act([&] { workflow->next_step(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
}

} // namespace

// The fluorescence endpoint readout on a simulated Miravex: one plate measurement per filter set,
// the reading side checked, device prompts, errors with retry and late answers.

#include "readout/miravex/miravex_endpoint_workflow.h"

#include "miravex_bench.h"

#include "devices/fluorescence_measurement.h"
#include "readout/plate_warning_checker.h"
#include "readout/plate_warning_service.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

using data::assay::BaseAssay;
using osr::devices::Device;
using readout::miravex::MiravexEndpointWorkflow;
using readout::test::green;
using readout::test::infrared;
using readout::test::labelled_wells;
using readout::test::MiravexOrientation;
using readout::test::orange;
using readout::test::settle;
using State = BaseAssay::WorkflowState;

// Runs the endpoint workflow with no clock to step, as an endpoint readout has no intervals to
// wait for. The assay is kept here so that a test can read its results and its state after the
// workflow has moved on.
struct MiravexEndpointTest : ::testing::Test {
    // Settles before returning, so the workflow has already heard from the reader whether a plate
    // is in. A readout that needs nothing more from the user may be finished by the time the test
    // gets the pointer.
    std::unique_ptr<MiravexEndpointWorkflow> start(data::protocol::miravex::MiravexProtocol const& protocol)
    {
        assay = std::make_shared<data::assay::miravex::MiravexAssay>(protocol);
        auto workflow = std::make_unique<MiravexEndpointWorkflow>(bench.reader, assay, nullptr);
        settle(bench.reader);
        return workflow;
    }

    void act(auto&& action)
    {
        action();
        settle(bench.reader);
    }

    // Names the filter set of each stored plate by the text on its first well, in stored order.
    // One comparison then covers the number of plates, their order and their filter sets.
    [[nodiscard]] std::vector<std::string> quantities() const
    {
        std::vector<std::string> texts;
        for (auto const& plate : assay->endpoint_measurements())
            texts.push_back(plate.values.at(0).quantity);
        return texts;
    }

    readout::test::MiravexBench bench;
    std::shared_ptr<data::assay::miravex::MiravexAssay> assay;
};

// The protocol names orange before green, the reverse of the reader's own numbering, so an order
// taken from the reader's indices would show.
TEST_F(MiravexEndpointTest, TwoFilterSetsGiveTwoPlateMeasurementsInProtocolOrder)
{
    auto workflow = start(readout::test::miravex_protocol({orange, green}));
    EXPECT_EQ(workflow->active_state_names(), QStringList{"await-plate"});
    EXPECT_FALSE(workflow->needs_confirmation());
    // Each answer comes while the state that asked for it is active.
    QStringList entered;
    // Looks at the active states while the answer is being delivered. A workflow that had left the
    // state too early would add a different name to the list, or none.
    QObject::connect(&bench.reader, &Device::executed, [&](Device::DeviceFeature feature) {
        if (feature == Device::DF_FluorescenceMeasurement)
            entered.append(workflow->active_state_names().filter(QStringLiteral("-FS")));
    });
    // Asked on entry, the reader tells the slot is empty; the plate going in starts the readout.
    act([&] { bench.reader.insert(); });

    EXPECT_EQ(entered, (QStringList{"DF_FluorescenceMeasurement-FS1", "DF_FluorescenceMeasurement-FS0"}));
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    ASSERT_EQ(assay->endpoint_measurements().size(), 2U);
    EXPECT_EQ(quantities(), (std::vector<std::string>{"Ex 530-550 nm, Em 580-600 nm", "Ex 470-490 nm, Em 510-530 nm"}));
    // Index 47 is the last labelled well and has a number; index 48 is the first without a label
    // and has NaN. The plate keeps 96 entries all the same, so that an index stays a well
    // position. First and last well share a timestamp, as the plate counts as one reading.
    for (auto const& plate : assay->endpoint_measurements()) {
        ASSERT_EQ(plate.values.size(), 96U);
        EXPECT_TRUE(std::isfinite(plate.values[labelled_wells - 1].value));
        EXPECT_TRUE(std::isnan(plate.values[labelled_wells].value));
        EXPECT_EQ(plate.values.front().timestamp, plate.values.back().timestamp);
    }
    auto const config = bench.reader.configuration(Device::DF_FluorescenceMeasurement)
                            .value<osr::devices::FluorescenceMeasurement_config>();
    // Each filter set is an execution of its own, so the configuration left on the reader names
    // just the last one, green with index 0. Only the 48 labelled wells are selected in it.
    EXPECT_EQ(config.filterSetIndices(), QList<unsigned char>{0});
    EXPECT_EQ(config.selectedWells().count(true), static_cast<qsizetype>(labelled_wells));
    EXPECT_EQ(readout::test::meta_value(*assay, "csv-export-meta-configuration"),
              "Ex 530-550 nm, Em 580-600 nm, Ex 470-490 nm, Em 510-530 nm");
    EXPECT_TRUE(readout::test::meta_value(*assay, "measurements-end-time"));
    EXPECT_TRUE(workflow->sub_steps().isEmpty());
}

TEST_F(MiravexEndpointTest, APlateAlreadyInTheReaderStartsAnAutomaticReadout)
{
    // The plate goes in before the workflow exists, which therefore sees no insertion. The readout
    // has to start from the state the reader reports when asked on entry.
    bench.reader.insert();
    auto workflow = start(readout::test::miravex_protocol({green}));
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_EQ(assay->endpoint_measurements().size(), 1U);
}

TEST_F(MiravexEndpointTest, AManualReadoutStartsOnTheUsersConfirm)
{
    auto workflow = start(readout::test::miravex_protocol({green}, false));
    EXPECT_TRUE(workflow->needs_confirmation());
    // In a manual readout the plate going in changes nothing; the workflow stays in its first
    // state until the confirm.
    act([&] { bench.reader.insert(); });
    EXPECT_EQ(workflow->active_state_names(), QStringList{"await-plate"});
    act([&] { workflow->confirm(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_EQ(assay->endpoint_measurements().size(), 1U);
}

// A step the reader cannot measure says why and asks for nothing the protocol setup cannot give:
// a filter set to choose when the protocol has none, another reader when this one lacks the set.
TEST_F(MiravexEndpointTest, AFilterSetTheReaderLacksMakesTheStepAnErrorThatCannotBeRetried)
{
    // The title and the mitigation are translation ids, compared through qtTrId with what the
    // workflow shows.
    struct Case {
        std::vector<readout::test::MiravexFilterSet> sets;
        char const* title;
        char const* mitigation;
    };
    // In the first case the reader does offer green, yet one set it lacks makes the whole step an
    // error, so no partial readout is taken.
    for (auto const& [sets, title, mitigation] :
         {Case{{green, infrared}, "device-error-incompatible-filter-set", "filter-set-not-offered-mitigation"},
          Case{{}, "no-filter-set-selected", "no-filter-set-selected-mitigation"}}) {
        auto workflow = start(readout::test::miravex_protocol(sets));
        EXPECT_EQ(workflow->active_state_names(), QStringList{"invalid configuration"});
        EXPECT_TRUE(workflow->error());
        EXPECT_FALSE(workflow->error_recoverable());
        EXPECT_EQ(workflow->error_title(), qtTrId(title));
        EXPECT_EQ(workflow->error_description(), qtTrId(mitigation));
        act([&] { bench.reader.insert(); });
        EXPECT_EQ(workflow->active_state_names(), QStringList{"invalid configuration"});
        // No configuration has reached the reader, so the error comes from the check of the step
        // and not from a refused execution.
        EXPECT_FALSE(bench.reader.configuration(Device::DF_FluorescenceMeasurement).isValid());
        // The cases share the reader; the next one has to begin with an empty slot again.
        act([&] { bench.reader.remove(); });
    }
}

struct OrientationCase {
    MiravexOrientation protocol;
    // This flag runs against the protocol's side: true matches a protocol that asks for Bottom,
    // and false one that asks for Top.
    bool reader_top_side;
    bool mismatch;
};

class MiravexOrientationTest : public MiravexEndpointTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(MiravexOrientationTest, TheReadingSideIsCheckedAndAMismatchWaitsForTheUser)
{
    auto const [orientation, top_side, mismatch] = GetParam();
    bench.reader.set_top_side(top_side);
    auto workflow = start(readout::test::miravex_protocol({green}, true, orientation));
    act([&] { bench.reader.insert(); });
    // A matching side skips this block, and the readout has to be finished by the insertion alone.
    if (mismatch) {
        EXPECT_EQ(workflow->active_state_names(), QStringList{"fix-device-orientation"});
        EXPECT_TRUE(workflow->needs_confirmation());
        auto const wanted = orientation == MiravexOrientation::Top ? "workflow-orientation-top" : "workflow-orientation-bottom";
        // Turned round against the flag for the same reason as the table of cases: with the flag
        // true, the text shown to the user names the bottom as the reader's present side.
        auto const actual = top_side ? "workflow-orientation-bottom" : "workflow-orientation-top";
        EXPECT_EQ(workflow->current_sub_step_description(),
                  qtTrId("workflow-sub-step-check-device-orientation-missmatch-description").arg(qtTrId(wanted), qtTrId(actual)));
        // Confirmed without a change: the reader is asked again and the mismatch stays.
        act([&] { workflow->confirm(); });
        EXPECT_EQ(workflow->active_state_names(), QStringList{"fix-device-orientation"});
        // Turning the reader over is not enough by itself; the confirm makes the workflow ask for
        // the side again, and only then does it go on to measure.
        bench.reader.set_top_side(!top_side);
        act([&] { workflow->confirm(); });
    }
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_EQ(assay->endpoint_measurements().size(), 1U);
}

// Top with true and Bottom with false are the mismatches. Auto accepts the side the reader has.
INSTANTIATE_TEST_SUITE_P(Sides, MiravexOrientationTest,
                         ::testing::Values(OrientationCase{MiravexOrientation::Top, true, true},
                                           OrientationCase{MiravexOrientation::Top, false, false},
                                           OrientationCase{MiravexOrientation::Bottom, true, false},
                                           OrientationCase{MiravexOrientation::Bottom, false, true},
                                           OrientationCase{MiravexOrientation::Auto, false, false}));

// Confirm has two meanings here: the first starts the manual readout, the second answers the
// reader's prompt.
TEST_F(MiravexEndpointTest, ADevicePromptWaitsForTheUsersConfirmOnce)
{
    auto workflow = start(readout::test::miravex_protocol({green}, false));
    bench.reader.require_action(Device::DF_FluorescenceMeasurement);
    act([&] { workflow->confirm(); }); // starts the readout; the reader asks for an action
    EXPECT_TRUE(workflow->needs_confirmation());
    EXPECT_EQ(workflow->current_sub_step_description(), qtTrId("device-action-required"));
    // The prompt belongs to an execution that is still open. The second confirm lets that one go
    // on.
    EXPECT_EQ(bench.reader.pending_executions(), 1);
    act([&] { workflow->confirm(); });
    EXPECT_FALSE(workflow->needs_confirmation());
    EXPECT_EQ(assay->workflow_state(), State::Finished);
}

TEST_F(MiravexEndpointTest, ThePlateTakenOutMidRunFailsTheReadingAndARetryMeasuresEveryFilterSetAgain)
{
    auto workflow = start(readout::test::miravex_protocol({green, orange}));
    // Once the first filter set is read the plate comes out; the reader fails the next reading.
    QObject::connect(&bench.reader, &Device::executed, [&, armed = false](Device::DeviceFeature feature) mutable {
        if (feature != Device::DF_FluorescenceMeasurement || std::exchange(armed, true))
            return;
        bench.reader.remove();
        bench.reader.fail_next_execution(Device::DF_FluorescenceMeasurement, Device::recoverable_error_code,
                                         QStringLiteral("device-error-plate-missing"));
    });
    act([&] { bench.reader.insert(); });
    EXPECT_EQ(workflow->active_state_names(), QStringList{"measure-plate-error"});
    EXPECT_TRUE(workflow->error_recoverable());
    EXPECT_EQ(assay->workflow_state(), State::Error);
    // The reading of the first filter set stays in the assay while the error is shown.
    EXPECT_EQ(assay->endpoint_measurements().size(), 1U);

    bench.reader.insert();
    act([&] { workflow->retry(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    // Two entries and not three: the retry starts the step over, and the green reading from before
    // the error gives way to the new one.
    EXPECT_EQ(quantities(), (std::vector<std::string>{"Ex 470-490 nm, Em 510-530 nm", "Ex 530-550 nm, Em 580-600 nm"}));
}

TEST_F(MiravexEndpointTest, TheLateAnswerOfAnExecutionAbandonedByAnErrorIsDroppedAfterTheRetry)
{
    auto workflow = start(readout::test::miravex_protocol({green, orange}, false));
    // The first execution waits for the user, so it is still open when the error comes.
    bench.reader.require_action(Device::DF_FluorescenceMeasurement);
    act([&] { workflow->confirm(); });
    ASSERT_TRUE(workflow->needs_confirmation());
    // The error comes from the reader as a whole while its first execution is pending, so the
    // workflow leaves the state without that execution having answered.
    act([&] { bench.reader.inject_error(Device::recoverable_error_code, QStringLiteral("device-error-lamp")); });
    EXPECT_EQ(workflow->active_state_names(), QStringList{"measure-plate-error"});
    act([&] { workflow->retry(); });
    // Confirming the prompt lets the abandoned execution answer first, with a reading of the first
    // filter set; only the retried execution's answer counts.
    act([&] { workflow->confirm(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    // Had the abandoned execution's reading been stored as well, green would stand in the list
    // twice.
    EXPECT_EQ(quantities(), (std::vector<std::string>{"Ex 470-490 nm, Em 510-530 nm", "Ex 530-550 nm, Em 580-600 nm"}));
}

TEST_F(MiravexEndpointTest, AResultWithoutTheStatesFilterSetIsAFailedReading)
{
    auto workflow = start(readout::test::miravex_protocol({green}));
    // The queued plate is complete with 96 finite values, but its result set carries 2 where the
    // green state looks for 0. The index alone makes the reading a failure, and no values are
    // stored under the wrong filter set.
    bench.reader.queue_result(Device::DF_FluorescenceMeasurement,
                              QVariant::fromValue(osr::devices::FluorescenceMeasurement_result(
                                  {osr::devices::FluorescenceMeasurement_resultset(2, QList<float>(96, 1.0F))})));
    act([&] { bench.reader.insert(); });
    EXPECT_EQ(workflow->active_state_names(), QStringList{"measure-plate-error"});
    EXPECT_TRUE(assay->endpoint_measurements().empty());
    // The queued result is used up by now, so the reader answers with a reading of its own.
    act([&] { workflow->retry(); });
    EXPECT_EQ(assay->endpoint_measurements().size(), 1U);
}

// A retry replaces the readings of its step, but a later readout step adds to those of earlier
// ones. The instruction between the two waits for the user's next step; the plate stays in, so the
// second readout then starts by itself.
TEST_F(MiravexEndpointTest, ASecondReadoutStepKeepsTheFirstStepsReadings)
{
    auto protocol = readout::test::miravex_protocol({green});
    readout::test::set_steps(protocol, {readout::test::readout_step(), readout::test::custom_step(), readout::test::readout_step()});
    auto workflow = start(protocol);
    act([&] { bench.reader.insert(); });
    EXPECT_TRUE(workflow->active_state_names().contains(QStringLiteral("Show instruction")));
    act([&] { workflow->next_step(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_EQ(assay->endpoint_measurements().size(), 2U);
}

TEST_F(MiravexEndpointTest, AReaderUnpluggedMidRunEndsInAnErrorAndTheWorkflowGoesSafely)
{
    // A reader of the test's own, because it has to be destroyed while the workflow lives on; the
    // bench's reader lasts as long as the fixture.
    auto reader = std::make_unique<osr::devices::simulation::MiravexReader>(2);
    reader->set_timing({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    assay = std::make_shared<data::assay::miravex::MiravexAssay>(readout::test::miravex_protocol({green, orange}, false));
    auto workflow = std::make_unique<MiravexEndpointWorkflow>(*reader, assay, nullptr);
    QSignalSpy errors(workflow.get(), &readout::BaseWorkflow::error_changed);
    settle(*reader);
    // Not settled on purpose: the events of the execution must still be outstanding when the
    // reader goes.
    workflow->confirm();
    reader.reset();
    // The spy's wait succeeds only for a signal that arrives while it is waiting, so the error is
    // expected through the event loop and not from inside the reset.
    ASSERT_TRUE(errors.wait(5000));
    EXPECT_EQ(workflow->active_state_names(), QStringList{"measure-plate-error"});
    EXPECT_FALSE(workflow->error_recoverable());
    EXPECT_EQ(workflow->error_description(), qtTrId("workflow-error-device-gone"));
    // The reader is already gone when the workflow is destroyed. Its going turns the assay's state
    // from an error into Aborted.
    workflow.reset();
    EXPECT_EQ(assay->workflow_state(), State::Aborted);
}

TEST_F(MiravexEndpointTest, MeasuringWithdrawsThePlateWarningAndOnlyAFinishedReadingArmsIt)
{
    auto const service = std::make_shared<readout::PlateWarningService>(nullptr);
    QSignalSpy closed(service.get(), &readout::PlateWarningService::notification_close_requested);
    // Looks the checker up afresh on each call, as there may be none yet. A missing checker or
    // timer counts as not armed, where the kinetic test would stop.
    auto const armed = [&] {
        auto const* checker = service->find_checker(bench.reader.serial());
        auto const* timer = checker ? checker->findChild<QTimer*>(QStringLiteral("warning delay timer")) : nullptr;
        return timer && timer->isActive();
    };
    assay = std::make_shared<data::assay::miravex::MiravexAssay>(readout::test::miravex_protocol({green}));
    // Set before the workflow is built, so the very first reading is the one that fails.
    bench.reader.fail_next_execution(Device::DF_FluorescenceMeasurement, Device::recoverable_error_code);
    auto workflow = std::make_unique<MiravexEndpointWorkflow>(bench.reader, assay, service);
    act([&] { bench.reader.insert(); });
    EXPECT_EQ(workflow->active_state_names(), QStringList{"measure-plate-error"});
    // The warning is withdrawn when a measurement starts, whatever becomes of it: once for the
    // failed attempt and once more for the retry. The delay begins only after the reading that
    // succeeds.
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(armed());
    act([&] { workflow->retry(); });
    EXPECT_EQ(closed.size(), 2);
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_TRUE(armed());
}

} // namespace

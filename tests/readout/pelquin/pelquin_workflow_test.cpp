/*
 * Takes direct and regression readouts through a simulated reader, cuvette by cuvette, and checks
 * the assay's readings, the active states and the list shown to the user. A test starts a workflow
 * on a protocol, inserts and removes cuvettes or calls the user's actions, and lets the reader
 * settle before it checks. Where settle is left out between two steps, the second is meant to
 * overtake the workflow's reaction to the first. The assay belongs to the fixture as well as the
 * workflow, so its state can be checked even after the workflow is gone.
 */
#include "readout/pelquin/pelquin_direct_workflow.h"
#include "readout/pelquin/pelquin_regression_workflow.h"

#include "readout_fixture.h"
#include "wait_for.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using data::assay::BaseAssay;
using data::protocol::Analysis;
using data::protocol::pelquin::PelquinProtocol;
using data::well_data::LabelType;
using osr::devices::Device;
using readout::pelquin::ReadoutsModel;
using readout::pelquin::PelquinDirectWorkflow;
using readout::pelquin::PelquinRegressionWorkflow;
using readout::test::PelquinBench;
using readout::test::readout_step;
using readout::test::settle;
using readout::test::timer_step;
using State = BaseAssay::WorkflowState;

struct PelquinWorkflowTest : ::testing::Test {
    // Replaces the fixture's assay on each call and hands the workflow to the test, so the
    // workflow is destroyed before the reader in `bench`. The settle lets it reach its first
    // waiting state, or read a cuvette that is already in.
    template<class Workflow>
    std::unique_ptr<Workflow> start(PelquinProtocol const& protocol)
    {
        assay = PelquinBench::assay_of(protocol);
        auto workflow = std::make_unique<Workflow>(bench.reader, assay);
        settle(bench.reader);
        return workflow;
    }

    // Empty when the assay has no entry of that name, which is how tests tell that a start or end
    // time has not been written yet.
    [[nodiscard]] std::optional<std::string> meta(std::string const& name) const
    {
        return readout::test::meta_value(*assay, name);
    }

    // Works for whichever kind of label the row holds, since each has a name. The row must already
    // be measured, because the label is dereferenced unchecked.
    [[nodiscard]] std::string name_at(std::size_t row) const
    {
        return std::visit([](auto const& label) { return label.name; }, *assay->label(row));
    }

    // Takes a pointer to a BaseWorkflow member, so the same helper serves direct and regression
    // workflows. It settles afterwards, so the effects can be checked on the next line.
    void press(readout::BaseWorkflow& workflow, void (readout::BaseWorkflow::*action)())
    {
        (workflow.*action)();
        settle(bench.reader);
    }

    PelquinBench bench;
    // Shared with the workflow, so it outlives a workflow that a test destroys.
    std::shared_ptr<data::assay::pelquin::PelquinAssay> assay;
};

// Puts a zero-length timer between readouts, so n readouts give 2n - 1 steps. For three readouts
// the steps are readout, timer, readout, timer, readout, at indexes 0 to 4; the later readouts
// therefore sit at steps 2 and 4, the numbers seen in their state names.
PelquinProtocol direct_protocol(bool blank, bool standard, int readouts = 1, bool automatic = true)
{
    auto protocol = PelquinBench::protocol(automatic);
    protocol.set_analysis(Analysis::Direct);
    protocol.set_with_blank(blank);
    protocol.set_with_standard(standard);
    protocol.set_readout_count(readouts);
    std::vector<readout::test::Steps::Step> steps{readout_step()};
    for (int readout = 1; readout < readouts; ++readout) {
        steps.push_back(timer_step(0));
        steps.push_back(readout_step());
    }
    readout::test::set_steps(protocol, steps);
    return protocol;
}

TEST_F(PelquinWorkflowTest, ADirectReadoutMeasuresBlankStandardAndSamplesUntilTheUserFinishes)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(true, true));
    EXPECT_EQ(workflow->active_state_names(), (QStringList{"initial_measurement", "waiting for cuvette"}));
    EXPECT_FLOAT_EQ(workflow->progress(), 0.25F);
    // The start time is written with the first reading, not when the workflow begins to wait.
    EXPECT_FALSE(meta("measurements-start-time"));

    bench.cuvette(); // blank
    EXPECT_TRUE(meta("measurements-start-time"));
    bench.cuvette(); // standard
    bench.reader.insert(); // first sample, still inside
    settle(bench.reader);
    // A first sample that has been read is enough to offer the next step, whether it is still in
    // the reader or already taken out.
    EXPECT_TRUE(workflow->next_step_available());
    // Blank, standard and the sample still inside; no row for a further cuvette appears until this
    // one is removed.
    EXPECT_EQ(workflow->measurement_model().rowCount(), 3);
    bench.reader.remove();
    settle(bench.reader);
    EXPECT_TRUE(workflow->next_step_available());
    bench.cuvette(); // second sample
    press(*workflow, &readout::BaseWorkflow::next_step);

    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_FLOAT_EQ(workflow->progress(), 1.0F);
    // One blank, one standard and two samples. The entry that was waiting for a fifth cuvette
    // leaves no reading behind.
    ASSERT_EQ(assay->measurement_count(0), 4U);
    EXPECT_EQ(assay->measurement_count(LabelType::Blanks, 0), 1U);
    EXPECT_EQ(assay->measurement_count(LabelType::Standards, 0), 1U);
    EXPECT_EQ(assay->measurement_count(LabelType::Samples, 0), 2U);
    EXPECT_TRUE(meta("measurements-end-time"));
    EXPECT_EQ(meta("csv-export-meta-configuration"), "405nm");
}

TEST_F(PelquinWorkflowTest, NextStepIsOfferedOnlyOnceTheFirstSampleIsMeasured)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(false, false));
    EXPECT_EQ(workflow->active_state_names(), (QStringList{"initial_measurement", "waiting for cuvette"}));
    EXPECT_FALSE(workflow->next_step_available());
    // Pressed before any sample is read, next_step is ignored: the run goes on and still waits for
    // its first cuvette.
    press(*workflow, &readout::BaseWorkflow::next_step);
    EXPECT_EQ(assay->workflow_state(), State::Running);
    EXPECT_FLOAT_EQ(workflow->progress(), 0.5F);
    bench.cuvette();
    press(*workflow, &readout::BaseWorkflow::next_step);
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_EQ(assay->measurement_count(0), 1U);
}

TEST_F(PelquinWorkflowTest, LaterReadoutsTakeAsManyCuvettesAsTheFirstAndEndByThemselves)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(true, false, 3));
    // The blank and two samples fix the size of the later readouts at three cuvettes; only the
    // first readout needs the user to end it.
    bench.cuvette(); // blank
    bench.cuvette();
    bench.cuvette();
    press(*workflow, &readout::BaseWorkflow::next_step);
    // The zero-second timer ends at once; the second readout starts with the blank again.
    EXPECT_TRUE(workflow->active_state_names().contains(QStringLiteral("additional_measurement 2")));
    // The third cuvette completes the second readout, and the timer at step 3 passes at once, so
    // step 4 is already waiting.
    for (int cuvette = 0; cuvette < 3; ++cuvette)
        bench.cuvette();
    EXPECT_TRUE(workflow->active_state_names().contains(QStringLiteral("additional_measurement 4")));
    for (int cuvette = 0; cuvette < 3; ++cuvette)
        bench.cuvette();
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    for (std::size_t readout = 0; readout < 3; ++readout)
        EXPECT_EQ(assay->measurement_count(readout), 3U) << readout;
    EXPECT_EQ(assay->current_readout_count(), 3U);
}

TEST_F(PelquinWorkflowTest, ARetryInALaterReadoutKeepsItsReadingsInThatReadout)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(false, false, 2));
    bench.cuvette();
    bench.cuvette();
    press(*workflow, &readout::BaseWorkflow::next_step);
    // The first of the two cuvettes in the second readout is read normally; the failure is armed
    // after it and hits the second.
    bench.cuvette();
    bench.reader.fail_next_execution(Device::DF_AbsorbanceMeasurement, Device::recoverable_error_code);
    bench.reader.insert();
    settle(bench.reader);
    // The error state replaces the step and its inner state, so a single name is active, ending in
    // \"-error\".
    EXPECT_EQ(workflow->active_state_names(), QStringList{"additional_measurement 2-error"});
    EXPECT_TRUE(workflow->error_recoverable());
    EXPECT_EQ(assay->workflow_state(), State::Error);
    // With the failed cuvette out, the retry waits for a new one instead of reading at once.
    bench.reader.remove();
    press(*workflow, &readout::BaseWorkflow::retry);
    EXPECT_EQ(assay->workflow_state(), State::Running);
    bench.cuvette();
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_EQ(assay->measurement_count(0), 2U);
    EXPECT_EQ(assay->measurement_count(1), 2U);
    // Nothing in a third readout: the retry went on with the second one, whose earlier reading was
    // kept, and did not open another.
    EXPECT_EQ(assay->measurement_count(2), 0U);
}

TEST_F(PelquinWorkflowTest, AFatalErrorCannotBeRetriedAway)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(false, false));
    // A code other than recoverable_error_code leaves the error marked as not recoverable, and no
    // reading is stored.
    bench.reader.fail_next_execution(Device::DF_AbsorbanceMeasurement, 0x0101, QStringLiteral("device-error"));
    bench.reader.insert();
    settle(bench.reader);
    EXPECT_TRUE(workflow->error());
    EXPECT_FALSE(workflow->error_recoverable());
    EXPECT_EQ(assay->measurement_count(0), 0U);
}

TEST_F(PelquinWorkflowTest, AReadingThatIsNoNumberFailsTheStepAndRecordsNothing)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(false, false));
    // A list cannot be taken as one absorbance value, so the step goes into error before anything
    // is recorded. Only this one answer is queued, so the cuvette after the retry is read
    // normally.
    bench.reader.queue_result(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<float>{0.1F, 0.2F}));
    bench.reader.insert();
    settle(bench.reader);
    EXPECT_TRUE(workflow->error());
    EXPECT_EQ(assay->measurement_count(0), 0U);
    bench.reader.remove();
    press(*workflow, &readout::BaseWorkflow::retry);
    bench.cuvette();
    EXPECT_EQ(assay->measurement_count(0), 1U);
}

TEST_F(PelquinWorkflowTest, AnUninitialisedReaderSaysHowToInitialiseItAndResumesWhenItIs)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(false, false));
    bench.reader.set_initialized(false);
    bench.reader.fail_next_execution(Device::DF_AbsorbanceMeasurement);
    bench.reader.insert();
    settle(bench.reader);
    ASSERT_TRUE(workflow->error());
    // The description depends on the reader's state as well as on the failure: an uninitialised
    // reader gets its own text.
    EXPECT_EQ(workflow->error_description(), qtTrId("base-workflow-auto-device-not-initialized"));
    // The workflow leaves the error when the reader becomes initialised; no retry is pressed.
    bench.reader.set_initialized(true);
    settle(bench.reader);
    EXPECT_FALSE(workflow->error());
    EXPECT_EQ(assay->workflow_state(), State::Running);
}

// A cuvette that is already in when the readout starts waiting for one is read, whether it went
// in before the readout began, while its state machine was starting or after it waited; taken
// out, it makes way for the next cuvette with no reading carried over.
TEST_F(PelquinWorkflowTest, ACuvetteInBeforeDuringOrAfterTheWaitBeginsIsRead)
{
    enum class Moment { before, during, after };
    for (auto const moment : {Moment::before, Moment::during, Moment::after}) {
        SCOPED_TRACE(static_cast<int>(moment));
        if (moment == Moment::before) {
            bench.reader.insert();
            settle(bench.reader);
        }
        assay = PelquinBench::assay_of(direct_protocol(false, false));
        // Local to the pass, so this workflow is gone before the next pass touches the reader.
        auto const workflow = std::make_unique<PelquinDirectWorkflow>(bench.reader, assay);
        // Placed between construction and settle, so the cuvette goes in before the workflow has
        // reached its waiting state.
        if (moment == Moment::during)
            bench.reader.insert();
        settle(bench.reader);
        if (moment == Moment::after) {
            EXPECT_EQ(workflow->active_state_names(), (QStringList{"initial_measurement", "waiting for cuvette"}));
            bench.reader.insert();
            settle(bench.reader);
        }
        auto const& model = workflow->measurement_model();
        // Row 0 is the entry in progress, looked up anew on each call because its status changes
        // as the cuvette comes and goes.
        auto const status = [&model] { return model.index(0).data(ReadoutsModel::StatusRole).value<ReadoutsModel::EntryStatus>(); };
        EXPECT_EQ(workflow->active_state_names(),
                  (QStringList{"initial_measurement", "waiting for cuvette removal or remasure"}));
        EXPECT_EQ(status(), ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);
        EXPECT_EQ(assay->measurement_count(0), 1U);

        bench.reader.remove();
        settle(bench.reader);
        EXPECT_EQ(status(), ReadoutsModel::WaitingForCuvette);
        // Removal opens a new entry but adds no reading; a second one comes only with the next
        // cuvette.
        EXPECT_EQ(assay->measurement_count(0), 1U);
        bench.cuvette();
        EXPECT_EQ(assay->measurement_count(0), 2U);
    }
}

// A cuvette taken out before its reading came is not awaited for removal: the entry ends with
// the reading and the next cuvette is awaited.
TEST_F(PelquinWorkflowTest, ACuvetteTakenOutWhileItIsMeasuredMakesWayForTheNext)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(false, false));
    // No settle between the two calls, so the cuvette is out again before its reading has been
    // handled.
    bench.reader.insert();
    bench.reader.remove();
    settle(bench.reader);
    EXPECT_EQ(assay->measurement_count(0), 1U);
    EXPECT_EQ(workflow->active_state_names(), (QStringList{"initial_measurement", "waiting for cuvette"}));
    bench.cuvette();
    EXPECT_EQ(assay->measurement_count(0), 2U);
}

// A reader slow to answer: the user takes the cuvette out and puts the next one in before its
// reading arrives. The reading stays with the cuvette it was taken of; the one swapped in gets an
// entry of its own, is read once and awaits its removal.
TEST_F(PelquinWorkflowTest, ACuvetteSwappedInBeforeTheReadingOfTheLastArrivesIsReadOnce)
{
    // With 0 cuvettes read before, the swap happens on the very first sample; with 2 it happens
    // after entries have already been completed.
    for (std::size_t const before : {0U, 2U}) {
        SCOPED_TRACE(before == 0 ? "the first sample swapped" : "a later sample swapped");
        auto workflow = start<PelquinDirectWorkflow>(direct_protocol(false, false));
        for (std::size_t cuvette = 0; cuvette < before; ++cuvette)
            bench.cuvette();
        // The reading of the cuvette taken out, then the one the reader makes by itself of the
        // cuvette swapped in.
        bench.reader.queue_result(Device::DF_AbsorbanceMeasurement, QVariant(0.25F));
        bench.reader.queue_result(Device::DF_AbsorbanceMeasurement, QVariant(0.5F));
        // Must be set before the insertion that triggers the measurement, since it applies to the
        // next answer.
        bench.reader.hold_next_answer(Device::DF_AbsorbanceMeasurement);
        bench.reader.insert();
        // Waits until the reader has measured and is holding its answer; swapping earlier would
        // not test a reading that is still on its way.
        ASSERT_TRUE(kivo::test::wait_for([this] { return bench.reader.holds_answer(); }, 10000));
        bench.reader.remove();
        bench.reader.insert();
        bench.reader.release_held_answer();
        settle(bench.reader);

        // With two cuvettes before, four readings: rows 0 and 1 from those, row 2 (0.25) from the
        // cuvette taken out and row 3 (0.5) from the one swapped in.
        ASSERT_EQ(assay->measurement_count(0), before + 2);
        EXPECT_EQ(assay->measurement(before, 0)->value, 0.25F);
        EXPECT_EQ(assay->measurement(before + 1, 0)->value, 0.5F);
        EXPECT_EQ(workflow->active_state_names(),
                  (QStringList{"initial_measurement", "waiting for cuvette removal or remasure"}));
        auto const& model = workflow->measurement_model();
        EXPECT_EQ(model.index(0).data(ReadoutsModel::StatusRole).value<ReadoutsModel::EntryStatus>(),
                  ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);

        bench.reader.remove();
        settle(bench.reader);
        // Still the same count: taking the swapped-in cuvette out does not read it again.
        EXPECT_EQ(assay->measurement_count(0), before + 2);
        bench.cuvette();
        EXPECT_EQ(assay->measurement_count(0), before + 3);
    }
}

TEST_F(PelquinWorkflowTest, MeasuringAgainBeforeRemovalReplacesTheReading)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(false, false));
    bench.reader.insert();
    settle(bench.reader);
    // Queued after the first reading, so it answers the re-measure. The value replaces the one in
    // row 0, and neither the assay nor the list gains a row.
    bench.reader.queue_result(Device::DF_AbsorbanceMeasurement, QVariant(0.75F));
    press(*workflow, &readout::BaseWorkflow::measure);
    EXPECT_EQ(assay->measurement_count(0), 1U);
    EXPECT_EQ(assay->measurement(0, 0)->value, 0.75F);
    EXPECT_EQ(workflow->measurement_model().rowCount(), 1);
    EXPECT_EQ(workflow->active_state_names(),
              (QStringList{"initial_measurement", "waiting for cuvette removal or remasure"}));
}

// A re-measure that fails, then the user's retry: the cuvette keeps the reading it had. It waits
// again for its removal or another re-measure, or, taken out during the error, makes way for the
// next cuvette.
TEST_F(PelquinWorkflowTest, AFailedReMeasureThenRetryKeepsTheEarlierReading)
{
    for (bool const taken_out : {false, true}) {
        SCOPED_TRACE(taken_out ? "taken out during the error" : "left in");
        auto workflow = start<PelquinDirectWorkflow>(direct_protocol(false, false));
        bench.reader.insert();
        settle(bench.reader);
        ASSERT_EQ(assay->measurement_count(0), 1U);
        // A copy of the value, so it can still be compared after the failed re-measure and the
        // retry have touched the assay.
        auto const earlier = assay->measurement(0, 0)->value;
        // Armed once the first reading is stored, so the failure hits the re-measure and not the
        // insertion.
        bench.reader.fail_next_execution(Device::DF_AbsorbanceMeasurement, Device::recoverable_error_code);
        press(*workflow, &readout::BaseWorkflow::measure);
        ASSERT_TRUE(workflow->error());
        if (taken_out) {
            // Taken out while the workflow is in error, so the retry finds an empty reader and
            // goes on to the next cuvette.
            bench.reader.remove();
            settle(bench.reader);
        }
        press(*workflow, &readout::BaseWorkflow::retry);
        EXPECT_FALSE(workflow->error());
        ASSERT_EQ(assay->measurement_count(0), 1U);
        EXPECT_EQ(assay->measurement(0, 0)->value, earlier);
        if (!taken_out) {
            EXPECT_EQ(workflow->active_state_names(),
                      (QStringList{"initial_measurement", "waiting for cuvette removal or remasure"}));
            EXPECT_EQ(workflow->measurement_model().data(workflow->measurement_model().index(0), ReadoutsModel::StatusRole)
                          .value<ReadoutsModel::EntryStatus>(),
                      ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);
            // On this path the cuvette is still in; it has to come out before the next one can go
            // in.
            bench.reader.remove();
            settle(bench.reader);
        }
        bench.cuvette();
        EXPECT_EQ(assay->measurement_count(0), 2U);
        // The second cuvette gets a row of its own and leaves the first one's value alone.
        EXPECT_EQ(assay->measurement(0, 0)->value, earlier);
    }
}

TEST_F(PelquinWorkflowTest, ManualMeasurementsStartOnTheUsersMeasure)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(false, false, 1, false));
    EXPECT_EQ(workflow->active_state_names(), (QStringList{"initial_measurement", "waiting for measurement start"}));
    press(*workflow, &readout::BaseWorkflow::measure);
    // Each measure counts as a new sample in manual mode. With no cuvette removal to wait for, the
    // workflow returns straight to waiting for the next measure.
    press(*workflow, &readout::BaseWorkflow::measure);
    EXPECT_EQ(assay->measurement_count(0), 2U);
    EXPECT_EQ(workflow->active_state_names(), (QStringList{"initial_measurement", "waiting for measurement start"}));
    press(*workflow, &readout::BaseWorkflow::next_step);
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    // The reader is left measuring by itself on insertion.
    auto const config = bench.reader.configuration(Device::DF_AbsorbanceMeasurement)
                            .value<osr::devices::AbsorbanceMeasurement_config>();
    EXPECT_TRUE(config.isAutoModeEnabled());
    EXPECT_EQ(workflow->transient_measurement_value(), QStringLiteral("---"));
}

TEST_F(PelquinWorkflowTest, DeletingTheLastMeasurementStepsBackAsFarAsTheReadoutAllows)
{
    // Manual mode lets four presses of measure fill the blank, the standard and two samples
    // without moving cuvettes.
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(true, true, 1, false));
    auto const measure = [&] { press(*workflow, &readout::BaseWorkflow::measure); };
    auto const delete_last = [&] {
        workflow->delete_last_measurement();
        settle(bench.reader);
    };
    measure(); // blank
    measure(); // standard
    measure(); // sample 1
    measure(); // sample 2
    delete_last();
    EXPECT_EQ(assay->measurement_count(LabelType::Samples, 0), 1U);
    delete_last();
    EXPECT_EQ(assay->measurement_count(LabelType::Samples, 0), 0U);
    // With the last sample deleted, the next step is withdrawn, just as before the first sample
    // was read.
    EXPECT_FALSE(workflow->next_step_available());
    delete_last(); // the standard
    EXPECT_EQ(assay->measurement_count(0), 1U);
    // The entry in progress has stepped back to the standard, so the next reading would be stored
    // as the standard again.
    EXPECT_EQ(workflow->measurement_model().data(workflow->measurement_model().index(0), ReadoutsModel::NameRole).toString(),
              qtTrId("well-label-standard"));
    delete_last(); // the blank
    EXPECT_EQ(assay->measurement_count(0), 0U);
    // With nothing left to delete, the call changes nothing and the run stays active.
    delete_last(); // nothing before the blank
    EXPECT_EQ(assay->measurement_count(0), 0U);
    EXPECT_EQ(assay->workflow_state(), State::Running);
}

TEST_F(PelquinWorkflowTest, ARegressionMeasuresBlankAndStandardsInProtocolOrder)
{
    auto protocol = PelquinBench::protocol();
    protocol.set_analysis(Analysis::Regression);
    protocol.set_with_blank(true);
    protocol.set_with_standard(true);
    // Clears whatever standards the bench's protocol brings, so that the two added below are the
    // only ones.
    while (!protocol.standards().empty())
        protocol.remove_last_standard();
    protocol.add_new_standard({.name = "Low", .short_name = "ST_0", .concentration = 10.0F});
    protocol.add_new_standard({.name = "High", .short_name = "ST_1", .concentration = 80.0F});
    readout::test::set_steps(protocol, {readout_step()});
    auto workflow = start<PelquinRegressionWorkflow>(protocol);
    EXPECT_EQ(workflow->active_state_names(), (QStringList{"regression workflow", "waiting for cuvette"}));
    for (int cuvette = 0; cuvette < 5; ++cuvette) {
        // Only the first three passes are checked: before the blank, Low and High are all read,
        // the next step must not be offered. From cuvette 3 on the condition is false whatever the
        // workflow reports.
        EXPECT_FALSE(workflow->next_step_available() && cuvette < 3) << cuvette;
        bench.cuvette();
    }
    press(*workflow, &readout::BaseWorkflow::next_step);
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    // Blank in row 0, Low and High in rows 1 and 2, and two samples after them.
    ASSERT_EQ(assay->measurement_count(0), 5U);
    EXPECT_EQ(name_at(0), qtTrId("well-label-blank").toStdString());
    EXPECT_EQ(name_at(1), "Low");
    EXPECT_EQ(name_at(2), "High");
    // std::get throws if the row does not hold a KnownLabel, so this checks the kind of label as
    // well as the concentration.
    EXPECT_EQ(std::get<data::well_data::KnownLabel>(*assay->label(2)).concentration, 80.0F);
    EXPECT_EQ(assay->measurement_count(LabelType::Samples, 0), 2U);
    EXPECT_TRUE(meta("measurements-start-time"));
    EXPECT_TRUE(meta("measurements-end-time"));
}

TEST_F(PelquinWorkflowTest, ARegressionRefusesTimerSteps)
{
    auto protocol = PelquinBench::protocol();
    protocol.set_analysis(Analysis::Regression);
    // The timer between two readouts makes the start throw, so no regression run begins with such
    // steps.
    readout::test::set_steps(protocol, {readout_step(), timer_step(10), readout_step()});
    EXPECT_THROW(start<PelquinRegressionWorkflow>(protocol), std::runtime_error);
}

TEST_F(PelquinWorkflowTest, UnpluggingMidMeasurementEndsInAnError)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(false, false));
    bench.reader.insert();
    // Closed without a settle after the insertion, so the connection is lost before the reading
    // has been stored.
    bench.reader.close_connection();
    settle(bench.reader);
    EXPECT_TRUE(workflow->error());
    EXPECT_EQ(assay->measurement_count(0), 0U);
    // Destroying the workflow of an unfinished run marks the assay as aborted, even when it was in
    // error.
    workflow.reset();
    EXPECT_EQ(assay->workflow_state(), State::Aborted);
}

} // namespace

namespace {

// The readout page's list through a run: the pending cuvette on top, the readings below it.
TEST_F(PelquinWorkflowTest, TheReadoutsModelFollowsTheCuvettesOfARun)
{
    auto workflow = start<PelquinDirectWorkflow>(direct_protocol(true, false));
    auto const& model = workflow->measurement_model();
    // Declared after the workflow and so destroyed before it; while it lives, an inconsistent row
    // change aborts the test.
    QAbstractItemModelTester const tester(&workflow->measurement_model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto const at = [&model](int row, int role) { return model.index(row, 0).data(role); };
    auto const status = [&at](int row) { return at(row, ReadoutsModel::StatusRole).value<ReadoutsModel::EntryStatus>(); };

    // The list has a row before anything is measured: the pending entry, here for the blank, with
    // dashes for a value.
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(status(0), ReadoutsModel::WaitingForCuvette);
    EXPECT_EQ(at(0, ReadoutsModel::WellTypeRole).value<ReadoutsModel::WellLabelType>(), ReadoutsModel::Substraction);
    EXPECT_EQ(at(0, ReadoutsModel::MeasurementValueRole).toString(), QStringLiteral("---"));

    bench.reader.insert();
    settle(bench.reader);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(status(0), ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);
    EXPECT_NE(at(0, ReadoutsModel::MeasurementValueRole).toString(), QStringLiteral("---"));
    // An entry cannot be removed while its cuvette is still in the reader; it becomes removable
    // once it is Done.
    EXPECT_FALSE(at(0, ReadoutsModel::RemovableRole).toBool());
    press(*workflow, &readout::BaseWorkflow::measure); // measured again: the reading is replaced
    EXPECT_EQ(assay->measurement_count(0), 1U);

    bench.reader.remove();
    settle(bench.reader);
    // The new pending entry takes row 0 and pushes the blank down to row 1, so the readings run
    // from newest to oldest.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(status(0), ReadoutsModel::WaitingForCuvette);
    EXPECT_EQ(at(0, ReadoutsModel::WellTypeRole).value<ReadoutsModel::WellLabelType>(), ReadoutsModel::Sample);
    EXPECT_EQ(at(0, ReadoutsModel::NameRole).toString(), qtTrId("well-label-sample") + QStringLiteral(" #1"));
    EXPECT_EQ(status(1), ReadoutsModel::Done);
    EXPECT_TRUE(at(1, ReadoutsModel::RemovableRole).toBool());

    bench.cuvette();
    bench.cuvette();
    // The pending entry, samples #2 and #1, and the blank.
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(at(1, ReadoutsModel::NameRole).toString(), qtTrId("well-label-sample") + QStringLiteral(" #2"));
    workflow->delete_last_measurement();
    settle(bench.reader);
    // Sample #2 is gone, which leaves the pending entry, sample #1 and the blank.
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(assay->measurement_count(LabelType::Samples, 0), 1U);
    press(*workflow, &readout::BaseWorkflow::next_step);
    // Finishing drops the pending entry, so the top row is now sample #1, already Done.
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(status(0), ReadoutsModel::Done);
}

} // namespace

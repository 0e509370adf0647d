/*
 * Runs kinetic cuvette measurements against a simulated reader and checks which readings reach the
 * assay, which times the workflow reports and how a run ends. A cycle that measures adds a readout
 * to the assay, while the sample keeps its row from one readout to the next. Tests act on the
 * reader or the workflow and let the reader settle before they look at the result. No test waits
 * out a real interval: time moves by changing `now`, and the interval timer is made to fire by
 * hand.
 */
#include "readout/pelquin/pelquin_kinetic_workflow.h"

#include "log_capture.h"
#include "readout_fixture.h"

#include <QAbstractItemModelTester>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using data::assay::BaseAssay;
using data::protocol::MeasurementMethod;
using data::protocol::TimeUnit;
using data::protocol::pelquin::PelquinProtocol;
using readout::pelquin::PelquinKineticWorkflow;
using readout::test::PelquinBench;
using readout::test::settle;
using State = BaseAssay::WorkflowState;

// The trailing Z makes this UTC, so expected times built from it with addSecs do not depend on the
// machine's time zone.
QDateTime const ten_o_clock = QDateTime::fromString(QStringLiteral("2026-03-02T10:00:00.000Z"), Qt::ISODateWithMs);

// Interval and duration are both in seconds, so a test's numbers compare directly with what the
// workflow reports: (60, 600) gives a sub-timer of 60 and a timer of 600.
PelquinProtocol kinetic_protocol(long interval_s, long duration_s, bool blank = false, bool automatic = true)
{
    auto protocol = PelquinBench::protocol(automatic);
    protocol.set_measurement_method(MeasurementMethod::Kinetic);
    protocol.set_kinetic_interval_unit(TimeUnit::Seconds);
    protocol.set_kinetic_interval_value(interval_s);
    protocol.set_kinetic_duration_unit(TimeUnit::Seconds);
    protocol.set_kinetic_duration_value(duration_s);
    protocol.set_with_blank(blank);
    return protocol;
}

// The run's clock stands still unless a test moves it; the interval timer fires when a test says.
struct PelquinKineticTest : ::testing::Test {
    // A test calls this, or builds the assay and workflow itself, before using the other helpers,
    // which dereference both without a check.
    void start(PelquinProtocol const& protocol)
    {
        assay = PelquinBench::assay_of(protocol);
        workflow = std::make_unique<PelquinKineticWorkflow>(bench.reader, assay);
        // Set before the first settle, because a cuvette already in the reader starts the run
        // during that settle and its start time must come from `now`.
        workflow->set_clock([this] { return now; });
        // Watches the model for the whole test; in Fatal mode an inconsistent row change aborts
        // the test at the moment it happens.
        tester = std::make_unique<QAbstractItemModelTester>(&workflow->measurement_model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        settle(bench.reader);
    }

    // Both the enclosing state and the named inner one must be active, so a run that has left the
    // kinetic workflow never matches.
    [[nodiscard]] bool in_state(char const* name) const
    {
        auto const states = workflow->active_state_names();
        return states.contains(QStringLiteral("kinetic workflow")) && states.contains(QString::fromLatin1(name));
    }

    // Looked up by object name among the workflow's children; null if that name changes.
    [[nodiscard]] QTimer* interval_timer() const { return workflow->findChild<QTimer*>(QStringLiteral("interval timer")); }

    // Time moves to `time` and the pending cycle comes due.
    void at(QDateTime const& time)
    {
        // The clock must move first: when the timer fires, the workflow compares the time with the
        // end of the cycle to decide whether to read.
        now = time;
        // start(0) also overwrites the timer's interval, so a later interval() shows what the
        // workflow set when it armed the timer again.
        interval_timer()->start(0);
        settle(bench.reader);
    }

    // The reading must exist, as the result is dereferenced unchecked; tests assert the counts
    // first.
    [[nodiscard]] double reading(std::size_t row, std::size_t readout) const { return assay->measurement(row, readout)->value; }

    // Members are destroyed in reverse order: the tester goes before the model it watches, and the
    // workflow before the clock value and the reader it uses.
    PelquinBench bench;
    QDateTime now = ten_o_clock;
    std::shared_ptr<data::assay::pelquin::PelquinAssay> assay;
    std::unique_ptr<PelquinKineticWorkflow> workflow;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(PelquinKineticTest, TheCuvetteIsReadOncePerCycleUntilTheUserMovesOn)
{
    start(kinetic_protocol(60, 600));
    EXPECT_TRUE(in_state("waiting for cuvette"));
    EXPECT_TRUE(workflow->is_kinetic_startable());
    EXPECT_FALSE(workflow->next_step_available());
    EXPECT_EQ(workflow->timer_total_seconds(), 600U);
    EXPECT_EQ(workflow->sub_timer_total_seconds(), 60U);

    bench.reader.insert();
    settle(bench.reader);
    EXPECT_FALSE(workflow->is_kinetic_startable());
    EXPECT_TRUE(workflow->next_step_available());
    EXPECT_TRUE(in_state("check kinetic status"));
    EXPECT_EQ(workflow->timer_start_time(), ten_o_clock);
    EXPECT_EQ(workflow->timer_end_time(), ten_o_clock.addSecs(600));
    EXPECT_EQ(workflow->sub_timer_end_time(), ten_o_clock.addSecs(60));
    ASSERT_EQ(assay->measurement_count(0), 1U);
    EXPECT_EQ(std::get<data::well_data::UnknownLabel>(*assay->label(0)).name, "Kinetic Sample");
    EXPECT_EQ(workflow->measurement_model().rowCount(), 1);
    EXPECT_TRUE(readout::test::meta_value(*assay, "measurements-start-time"));

    // Readings at 0, 60 and 120 s make three readouts of one measurement each, yet the model keeps
    // a single row for the one cuvette.
    at(ten_o_clock.addSecs(60));
    at(ten_o_clock.addSecs(120));
    EXPECT_EQ(assay->current_readout_count(), 3U);
    EXPECT_EQ(assay->measurement_count(2), 1U);
    EXPECT_EQ(workflow->measurement_model().rowCount(), 1);

    workflow->next_step();
    settle(bench.reader);
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_FLOAT_EQ(workflow->progress(), 1.0F);
    EXPECT_TRUE(readout::test::meta_value(*assay, "measurements-end-time"));
    EXPECT_FALSE(workflow->timer_start_time().isValid());
}

TEST_F(PelquinKineticTest, CyclesFollowTheRunsStartNotTheLateReading)
{
    start(kinetic_protocol(60, 600));
    bench.reader.insert();
    settle(bench.reader);
    // The timer fires half a second late. The next cycle still spans 60 to 120 s, so the timer is
    // armed for 120 - 60.5 = 59.5 s; counting from the late reading would let the delay add up.
    at(ten_o_clock.addMSecs(60'500));
    EXPECT_EQ(workflow->sub_timer_start_time(), ten_o_clock.addSecs(60));
    EXPECT_EQ(workflow->sub_timer_end_time(), ten_o_clock.addSecs(120));
    EXPECT_EQ(interval_timer()->interval(), 59'500);

    // A cycle that is not due yet reads nothing, and the user's measure reads at once.
    at(ten_o_clock.addSecs(90));
    EXPECT_EQ(assay->current_readout_count(), 2U);
    // The extra reading at 90 s adds a readout but leaves the current cycle's end at 120 s.
    workflow->measure();
    settle(bench.reader);
    EXPECT_EQ(assay->current_readout_count(), 3U);
    EXPECT_EQ(workflow->sub_timer_end_time(), ten_o_clock.addSecs(120));
}

TEST_F(PelquinKineticTest, TheLastCycleIsCutAtTheRunsEndAndTheRunEndsByItself)
{
    start(kinetic_protocol(120, 300));
    bench.reader.insert();
    settle(bench.reader);
    at(ten_o_clock.addSecs(120));
    // The cycle begun at 240 s would last until 360 s, beyond the 300 s run, so it ends at 300 s
    // instead.
    at(ten_o_clock.addSecs(240));
    EXPECT_EQ(workflow->sub_timer_end_time(), ten_o_clock.addSecs(300));
    EXPECT_EQ(assay->workflow_state(), State::Running);

    at(ten_o_clock.addSecs(300));
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    // Readings at 0, 120, 240 and 300 s: the run's end is measured too, and no next_step is
    // needed.
    EXPECT_EQ(assay->current_readout_count(), 4U);
    EXPECT_TRUE(readout::test::meta_value(*assay, "measurements-end-time"));
}

TEST_F(PelquinKineticTest, WithABlankEveryLaterReadoutLinesUpBehindAPlaceholder)
{
    start(kinetic_protocol(60, 600, true));
    EXPECT_TRUE(in_state("waiting for cuvette"));
    bench.cuvette(); // blank
    ASSERT_EQ(assay->measurement_count(0), 1U);
    EXPECT_TRUE(workflow->is_kinetic_startable());
    bench.reader.insert();
    settle(bench.reader);
    at(ten_o_clock.addSecs(60));

    ASSERT_EQ(assay->measurement_count(0), 2U);
    ASSERT_EQ(assay->measurement_count(1), 2U);
    // The blank is read only in readout 0. Later readouts hold NaN with a zero timestamp in row 0,
    // so the sample stays in row 1 throughout.
    EXPECT_TRUE(std::isnan(reading(0, 1)));
    EXPECT_EQ(assay->measurement(0, 1)->timestamp.time_since_epoch().count(), 0);
    EXPECT_FALSE(std::isnan(reading(1, 1)));
}

TEST_F(PelquinKineticTest, DeletingTheBlankBeforeTheSampleMeasuresTheBlankAgain)
{
    start(kinetic_protocol(60, 600, true));
    bench.cuvette(); // blank
    workflow->delete_last_measurement();
    settle(bench.reader);
    EXPECT_EQ(assay->measurement_count(0), 0U);
    // Without its blank the run may not start, so the next cuvette is taken as the blank again and
    // not as the sample.
    EXPECT_FALSE(workflow->is_kinetic_startable());
    bench.cuvette();
    EXPECT_EQ(assay->measurement_count(0), 1U);
    EXPECT_TRUE(workflow->is_kinetic_startable());
}

TEST_F(PelquinKineticTest, AnInfiniteRunHasNoEndAndKeepsReading)
{
    auto protocol = kinetic_protocol(60, 120);
    // The infinite flag overrides the 120 s duration: the total is 0 and the end time is invalid.
    protocol.set_kinetic_infinite_duration(true);
    start(protocol);
    bench.reader.insert();
    settle(bench.reader);
    EXPECT_TRUE(workflow->timer_infinite());
    EXPECT_EQ(workflow->timer_total_seconds(), 0U);
    EXPECT_FALSE(workflow->timer_end_time().isValid());
    // Five cycles reach 300 s, well past the 120 s that were set; with the reading at the start
    // that makes six readouts.
    for (int cycle = 1; cycle <= 5; ++cycle)
        at(ten_o_clock.addSecs(60 * cycle));
    EXPECT_EQ(assay->current_readout_count(), 6U);
    EXPECT_EQ(assay->workflow_state(), State::Running);
}

TEST_F(PelquinKineticTest, SkippedCyclesReadNothingUntilReadingsResume)
{
    start(kinetic_protocol(60, 600));
    bench.reader.insert();
    settle(bench.reader);
    kivo::test::LogCapture log;
    workflow->set_skip_measurements(true);
    at(ten_o_clock.addSecs(60));
    EXPECT_TRUE(log.contains("Skipping measurement as requested."));
    EXPECT_EQ(assay->current_readout_count(), 1U);
    // A skipped cycle still moves the schedule on but leaves no empty readout, so the reading at
    // 120 s becomes the second.
    EXPECT_EQ(workflow->sub_timer_end_time(), ten_o_clock.addSecs(120));
    workflow->set_skip_measurements(false);
    at(ten_o_clock.addSecs(120));
    EXPECT_EQ(assay->current_readout_count(), 2U);
}

TEST_F(PelquinKineticTest, AManualRunStartsOnTheUsersMeasure)
{
    start(kinetic_protocol(60, 600, false, false));
    EXPECT_TRUE(in_state("waiting for measurement start"));
    bench.reader.insert();
    settle(bench.reader);
    // In manual mode the inserted cuvette alone starts nothing.
    EXPECT_EQ(assay->measurement_count(0), 0U);
    workflow->measure();
    settle(bench.reader);
    EXPECT_EQ(assay->measurement_count(0), 1U);
    EXPECT_TRUE(in_state("check kinetic status"));
}

TEST_F(PelquinKineticTest, MissingKineticSettingsStillWaitASecondPerCycle)
{
    auto protocol = kinetic_protocol(60, 600);
    protocol.kinetic_config_data().reset();
    start(protocol);
    // The interval falls back to one second and not to zero, which would make each cycle due again
    // at once.
    EXPECT_EQ(workflow->sub_timer_total_seconds(), 1U);
    EXPECT_EQ(workflow->timer_total_seconds(), 0U);
}

// The run starts on a cuvette that is already in when it begins to wait, whether it went in
// before the readout began, while its state machine was starting or after it waited.
TEST_F(PelquinKineticTest, ACuvetteInBeforeDuringOrAfterTheWaitBeginsStartsTheRun)
{
    enum class Moment { before, during, after };
    for (auto const moment : {Moment::before, Moment::during, Moment::after}) {
        SCOPED_TRACE(static_cast<int>(moment));
        now = ten_o_clock;
        // The previous pass leaves its cuvette in and the clock at 60 s, so both are put back
        // first.
        bench.reader.remove();
        settle(bench.reader);
        if (moment == Moment::before) {
            bench.reader.insert();
            settle(bench.reader);
        }
        assay = PelquinBench::assay_of(kinetic_protocol(60, 600));
        workflow = std::make_unique<PelquinKineticWorkflow>(bench.reader, assay);
        workflow->set_clock([this] { return now; });
        // No settle has run since the workflow was built, so the insertion comes before it has
        // reached its waiting state.
        if (moment == Moment::during)
            bench.reader.insert();
        settle(bench.reader);
        if (moment == Moment::after) {
            EXPECT_TRUE(in_state("waiting for cuvette"));
            bench.reader.insert();
            settle(bench.reader);
        }
        EXPECT_TRUE(in_state("check kinetic status"));
        EXPECT_EQ(workflow->timer_start_time(), ten_o_clock);
        EXPECT_EQ(assay->measurement_count(0), 1U);
        at(ten_o_clock.addSecs(60));
        EXPECT_EQ(assay->current_readout_count(), 2U);
        EXPECT_EQ(assay->measurement_count(1), 1U);
    }
}

TEST_F(PelquinKineticTest, ARetryAfterAFailedCycleResumesTheCyclesWithTheRunsTimes)
{
    start(kinetic_protocol(60, 600));
    bench.reader.insert();
    settle(bench.reader);
    // Armed after the first reading, so the failure hits the cycle at 60 s.
    bench.reader.fail_next_execution(osr::devices::Device::DF_AbsorbanceMeasurement,
                                     osr::devices::Device::recoverable_error_code);
    at(ten_o_clock.addSecs(60));
    ASSERT_TRUE(workflow->error());
    EXPECT_EQ(assay->workflow_state(), State::Error);
    workflow->retry();
    settle(bench.reader);
    EXPECT_FALSE(workflow->error());
    EXPECT_EQ(workflow->timer_start_time(), ten_o_clock);
    // The clock still stands at 60 s, so the retry itself supplies the second reading, and the
    // start time is not reset.
    EXPECT_EQ(assay->current_readout_count(), 2U);
}

} // namespace

// The fluorescence kinetic readout on a simulated Miravex: cycles on the interval grid, one
// kinetic record per filter set and cycle, the infinite run ended by the user.

#include "readout/miravex/miravex_kinetic_workflow.h"

#include "miravex_bench.h"
#include "plate_fixture.h"
#include "wait_for.h"

#include "readout/plate_warning_checker.h"
#include "readout/plate_warning_service.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>

namespace {

using data::assay::BaseAssay;
using osr::devices::Device;
using readout::miravex::MiravexKineticWorkflow;
using readout::test::green;
using readout::test::interval_over;
using readout::test::orange;
using readout::test::settle;
using readout::test::time_point_of;
using State = BaseAssay::WorkflowState;
using namespace std::chrono_literals;

// Runs the kinetic workflow on a clock that moves only when a test moves it, so cycle stamps can
// be compared exactly. The workflow is a local of the test body and goes before the reader, which
// is a member here.
struct MiravexKineticTest : ::testing::Test {
    // The clock is attached before the events are settled, so that whatever the workflow does on
    // the reader's first answers already uses the stepped time. No warning service is passed; the
    // test that needs one builds its workflow itself.
    std::unique_ptr<MiravexKineticWorkflow> start(data::protocol::miravex::MiravexProtocol const& protocol)
    {
        assay = std::make_shared<data::assay::miravex::MiravexAssay>(protocol);
        auto workflow = std::make_unique<MiravexKineticWorkflow>(bench.reader, assay, nullptr);
        clock.attach(*workflow);
        settle(bench.reader);
        return workflow;
    }

    // Settles the reader after the action, so the expectations that follow see the outcome of its
    // answers and not a state in between.
    void act(auto&& action)
    {
        action();
        settle(bench.reader);
    }

    // Counts from the start of the test and not from the clock's present time: after(20s) is the
    // same instant however far the clock has moved.
    [[nodiscard]] QDateTime after(std::chrono::milliseconds offset) const { return origin.addMSecs(offset.count()); }

    readout::test::MiravexBench bench;
    readout::test::SteppedClock clock;
    // Initialised from the clock, so it has to be declared after it; members are initialised in
    // the order of their declaration.
    QDateTime const origin = clock.now;
    std::shared_ptr<data::assay::miravex::MiravexAssay> assay;
};

TEST_F(MiravexKineticTest, AnInfiniteRunMeasuresEveryFilterSetPerCycleUntilTheUserEndsIt)
{
    auto workflow = start(readout::test::kinetic(readout::test::miravex_protocol({green, orange}), 10, 60, true));
    EXPECT_EQ(workflow->active_state_names(), QStringList{"await-plate"});
    EXPECT_TRUE(workflow->timer_infinite());
    // The protocol stores 60 s, but an infinite run has no total to count down and reports 0. The
    // sub timer still counts the 10 s interval.
    EXPECT_EQ(workflow->timer_total_seconds(), 0U);
    EXPECT_EQ(workflow->sub_timer_total_seconds(), 10U);
    EXPECT_TRUE(workflow->is_kinetic_startable());

    act([&] { bench.reader.insert(); });
    EXPECT_FALSE(workflow->is_kinetic_startable());
    EXPECT_TRUE(workflow->active_state_names().contains(QStringLiteral("kinetic-check-status")));
    EXPECT_TRUE(workflow->next_step_available());
    EXPECT_TRUE(readout::test::meta_value(*assay, "measurements-start-time"));
    ASSERT_TRUE(readout::test::interval_timer(*workflow)->isActive());
    EXPECT_EQ(workflow->sub_timer_end_time(), after(10s));

    // Far beyond the protocol's stored duration: an infinite run goes on.
    interval_over(*workflow, clock, after(10s), bench.reader);
    // The clock jumps from 10 s to 100 s in one go. The grid points between get no reading made up
    // for them, so the run ends with three cycles: 0, 10 and 100 s.
    interval_over(*workflow, clock, after(100s), bench.reader);
    EXPECT_TRUE(workflow->active_state_names().contains(QStringLiteral("kinetic-check-status")));
    act([&] { workflow->next_step(); });

    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_FLOAT_EQ(workflow->progress(), 1.0F);
    EXPECT_TRUE(readout::test::meta_value(*assay, "measurements-end-time"));
    EXPECT_FALSE(readout::test::interval_timer(*workflow)->isActive());
    EXPECT_FALSE(workflow->sub_timer_end_time().isValid());
    EXPECT_EQ(assay->kinetic_measurement_schedule(),
              (std::vector{time_point_of(origin), time_point_of(after(10s)), time_point_of(after(100s))}));
    // Within a cycle the records follow the protocol's filter sets, green before orange. The well
    // at index labelled_wells is the first without a sample and holds NaN instead of a number.
    for (auto const& cycle : assay->kinetic_measurements()) {
        ASSERT_EQ(cycle.size(), 2U);
        EXPECT_EQ(cycle[0].values.at(0).quantity, "Ex 470-490 nm, Em 510-530 nm");
        EXPECT_EQ(cycle[1].values.at(0).quantity, "Ex 530-550 nm, Em 580-600 nm");
        EXPECT_TRUE(std::isnan(cycle[1].values.at(readout::test::labelled_wells).value));
    }
}

// An interval of 10 s and a duration of 20 s give three readings, at 0, 10 and 20 s: the end is
// itself a grid point and is measured. No user step is needed to finish.
TEST_F(MiravexKineticTest, AFiniteRunMeasuresOnTheGridAndEndsByItselfAtItsEnd)
{
    auto workflow = start(readout::test::kinetic(readout::test::miravex_protocol({green}), 10, 20, false));
    EXPECT_EQ(workflow->timer_total_seconds(), 20U);
    act([&] { bench.reader.insert(); });
    EXPECT_EQ(workflow->timer_end_time(), after(20s));
    interval_over(*workflow, clock, after(10s), bench.reader);
    // Late by half a second: the reading still belongs to the interval starting at 20 s, and is
    // the last.
    interval_over(*workflow, clock, after(20500ms), bench.reader);
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    // The reading taken at 20.5 s is stamped with the grid point before it, 2 x 10 s = 20 s, so
    // delays do not add up along the schedule.
    EXPECT_EQ(assay->kinetic_measurement_schedule(),
              (std::vector{time_point_of(origin), time_point_of(after(10s)), time_point_of(after(20s))}));
}

// The time equals the end exactly here. The end has to count as reached at that instant; a check
// for a time strictly past it would start another cycle and give a fourth record.
TEST_F(MiravexKineticTest, ALastReadingDoneInTheEndsOwnMillisecondEndsTheRun)
{
    auto workflow = start(readout::test::kinetic(readout::test::miravex_protocol({green}), 10, 20, false));
    act([&] { bench.reader.insert(); });
    interval_over(*workflow, clock, after(10s), bench.reader);
    interval_over(*workflow, clock, after(20s), bench.reader);
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_EQ(assay->kinetic_measurements().size(), 3U) << "no reading after the last cycle";
}

TEST_F(MiravexKineticTest, AReadingOverrunningItsIntervalIsFollowedAtOnceAndStampedWithTheLastBoundary)
{
    auto workflow = start(readout::test::kinetic(readout::test::miravex_protocol({green}), 10, 60, false));
    act([&] { bench.reader.insert(); });
    // The first reading took 25 s: no reading belongs to the interval at 10 s.
    clock.now = after(25s);
    // At 25 s the last boundary passed is 20 s, so the second reading gets that stamp. The next
    // wait ends at 30 s, five seconds on, and not ten seconds after the late reading: the grid
    // stays tied to the start of the run.
    interval_over(*workflow, clock, after(25s), bench.reader);
    EXPECT_EQ(assay->kinetic_measurement_schedule(), (std::vector{time_point_of(origin), time_point_of(after(20s))}));
    EXPECT_EQ(workflow->sub_timer_end_time(), after(30s));
}

// The reading decided at or after the end is the last and is stamped with the end: no cycle stands
// after the run, and an end between two grid points gives the last reading a cycle of its own.
TEST_F(MiravexKineticTest, TheLastReadingIsStampedWithTheEnd)
{
    // Times are offsets from the start of the run. In the first case the reading of 10 s is done
    // at 31 s, past the end at 20 s: the last one follows without a wait, and its grid point 30 s
    // is cut to 20 s. In the second it is done at 12 s, so the run waits for 20 s and then for the
    // end at 25 s, which comes before the next grid point at 30 s.
    struct Case {
        char const* name;
        long duration;
        // When the reading at 10 s is done, and the boundaries the run then waits for.
        std::chrono::seconds second_reading_done;
        std::vector<std::chrono::seconds> boundaries;
        std::vector<std::chrono::seconds> stamps;
    };
    for (auto const& [name, duration, second_reading_done, boundaries, stamps] :
         {Case{"an overrun past the end", 20, 31s, {}, {0s, 10s, 20s}},
          Case{"an end off the grid", 25, 12s, {20s, 25s}, {0s, 10s, 20s, 25s}}}) {
        SCOPED_TRACE(name);
        // The cases share one clock, and the one before left it late in its run. Without the reset
        // the first cycle would not be stamped with 0 s.
        clock.now = origin;
        auto workflow = start(readout::test::kinetic(readout::test::miravex_protocol({green}), 10, duration, false));
        act([&] { bench.reader.insert(); });
        // Asked for only after the first reading, so it is the reading at 10 s that stays open.
        // The clock can then move to the time it is meant to be done before the confirm lets it
        // answer.
        bench.reader.require_action(Device::DF_FluorescenceMeasurement);
        interval_over(*workflow, clock, after(10s), bench.reader);
        clock.now = after(second_reading_done);
        act([&] { workflow->confirm(); });
        // The list is empty for the overrun, so there the last reading has to come out of the
        // confirm alone.
        for (auto const boundary : boundaries)
            interval_over(*workflow, clock, after(boundary), bench.reader);
        EXPECT_EQ(assay->workflow_state(), State::Finished);
        std::vector<std::chrono::system_clock::time_point> expected;
        for (auto const stamp : stamps)
            expected.push_back(time_point_of(after(stamp)));
        EXPECT_EQ(assay->kinetic_measurement_schedule(), expected);
        // With one filter set, a last reading put into an existing cycle would show as a second
        // plate in it.
        for (auto const& cycle : assay->kinetic_measurements())
            EXPECT_EQ(cycle.size(), 1U) << "one plate per cycle";
    }
}

// A manual run has two gates: the confirm only leads to the waiting state, and measure takes the
// first reading. Until then no start time is recorded.
TEST_F(MiravexKineticTest, AManualRunWaitsForTheUserAndAMeasureDuringTheIntervalTakesNoExtraReading)
{
    auto workflow = start(readout::test::kinetic(readout::test::miravex_protocol({green}, false), 10, 60, false));
    act([&] { workflow->confirm(); });
    EXPECT_EQ(workflow->active_state_names(), (QStringList{"kinetic-await-start", "kinetic-initial", "kinetic-measurement"}));
    EXPECT_TRUE(workflow->is_kinetic_startable());
    EXPECT_FALSE(readout::test::meta_value(*assay, "measurements-start-time"));
    clock.now = after(3s);
    act([&] { workflow->measure(); });
    // The run's time begins with the first measure at 3 s, not with the confirm at 0 s, so time
    // spent waiting for the user does not shorten the run.
    EXPECT_EQ(workflow->timer_start_time(), after(3s));
    // The clock has not moved, so this falls inside the first interval; the schedule keeps its
    // single entry.
    act([&] { workflow->measure(); });
    EXPECT_EQ(assay->kinetic_measurement_schedule().size(), 1U);
    act([&] { workflow->next_step(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
}

TEST_F(MiravexKineticTest, AnIntervalOfZeroCountsAsOneSecond)
{
    auto protocol = readout::test::kinetic(readout::test::miravex_protocol({green}), 10, 60, false);
    // Written straight into the configuration, past the setters, so the workflow meets the zero
    // itself. An interval of no length would give no grid to step along, hence the lower bound of
    // one second.
    protocol.kinetic_config()->interval_seconds = 0;
    auto workflow = start(protocol);
    EXPECT_EQ(workflow->sub_timer_total_seconds(), 1U);
}

TEST_F(MiravexKineticTest, AFailedCycleIsRetriedAndTheEarlierRecordsStay)
{
    auto workflow = start(readout::test::kinetic(readout::test::miravex_protocol({green}), 10, 60, true));
    act([&] { bench.reader.insert(); });
    // Set after the first cycle is done, so that the failure hits the second one and there is an
    // earlier record to keep.
    bench.reader.fail_next_execution(Device::DF_FluorescenceMeasurement, Device::recoverable_error_code);
    interval_over(*workflow, clock, after(10s), bench.reader);
    EXPECT_EQ(workflow->active_state_names(), QStringList{"kinetic-measurement-error"});
    act([&] { workflow->retry(); });
    // One entry from before the failure and one from the retry: the failed attempt leaves no entry
    // of its own.
    EXPECT_EQ(assay->kinetic_measurement_schedule().size(), 2U);
    act([&] { workflow->next_step(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
}

// The plate is still in use between the cycles of a run, so the warning about it may start its
// delay only once the run is over.
TEST_F(MiravexKineticTest, EveryCycleWithdrawsThePlateWarningAndTheEndOfTheSequenceArmsIt)
{
    auto const service = std::make_shared<readout::PlateWarningService>(nullptr);
    QSignalSpy closed(service.get(), &readout::PlateWarningService::notification_close_requested);
    assay = std::make_shared<data::assay::miravex::MiravexAssay>(
        readout::test::kinetic(readout::test::miravex_protocol({green}), 10, 60, true));
    auto workflow = std::make_unique<MiravexKineticWorkflow>(bench.reader, assay, service);
    clock.attach(*workflow);
    act([&] { bench.reader.insert(); });
    interval_over(*workflow, clock, after(10s), bench.reader);
    // One request from each of the two cycles, at 0 s and at 10 s.
    EXPECT_EQ(closed.size(), 2);
    auto const* checker = service->find_checker(bench.reader.serial());
    ASSERT_NE(checker, nullptr);
    // The delay timer is reached by its object name, so the lookup depends on that text staying
    // the same in the checker.
    auto const* delay = checker->findChild<QTimer*>(QStringLiteral("warning delay timer"));
    EXPECT_FALSE(delay->isActive());
    act([&] { workflow->next_step(); });
    EXPECT_TRUE(delay->isActive());
}

TEST_F(MiravexKineticTest, NextStepDuringACycleEndsTheRunWithoutWaitingForItsReading)
{
    auto workflow = start(readout::test::kinetic(readout::test::miravex_protocol({green}), 10, 60, false));
    act([&] { bench.reader.insert(); });
    bench.reader.require_action(Device::DF_FluorescenceMeasurement);
    interval_over(*workflow, clock, after(10s), bench.reader);
    // Makes sure that the second cycle really is open, waiting for the user, before the run is
    // ended; otherwise the single entry expected below would prove nothing.
    ASSERT_TRUE(workflow->needs_confirmation());
    act([&] { workflow->next_step(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_FLOAT_EQ(workflow->progress(), 1.0F);
    EXPECT_TRUE(readout::test::meta_value(*assay, "measurements-end-time"));
    EXPECT_EQ(assay->kinetic_measurement_schedule().size(), 1U);
}

// The live values a plate shows while it is read are no reading: the user's next step leaves none
// of them in the result.
TEST_F(MiravexKineticTest, NextStepWhileAPlateIsReadLeavesNoHalfReadPlate)
{
    auto workflow = start(readout::test::kinetic(readout::test::miravex_protocol({green, orange}), 10, 60, false));
    act([&] { bench.reader.insert(); });
    // A plate takes two seconds: its live values show halfway, a second before its reading.
    bench.reader.set_timing({2s, 2s});
    interval_over(*workflow, clock, after(10s), bench.reader);
    ASSERT_TRUE(kivo::test::wait_for([&] { return assay->has_transient_measurement(); }, 5000));
    act([&] { workflow->next_step(); });
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_FALSE(assay->has_transient_measurement());
    EXPECT_EQ(assay->kinetic_measurements().size(), 1U);
    // One finished cycle of two filter sets makes two plates. A live plate of cycle 1 kept by
    // mistake would be the third.
    EXPECT_EQ(assay->measurements().front().measurements.size(), 2U) << "cycle 0's plates, nothing of cycle 1";
}

TEST_F(MiravexKineticTest, SkippedMeasurementsWaitFromBoundaryToBoundary)
{
    auto workflow = start(readout::test::kinetic(readout::test::miravex_protocol({green}), 10, 60, true));
    act([&] { bench.reader.insert(); });
    // Switched on after the first reading, which is why the schedule holds one entry and not none.
    workflow->set_skip_measurements(true);
    interval_over(*workflow, clock, after(10s), bench.reader);
    interval_over(*workflow, clock, after(20s), bench.reader);
    EXPECT_EQ(assay->kinetic_measurement_schedule().size(), 1U);
    EXPECT_TRUE(readout::test::interval_timer(*workflow)->isActive());
    // The skipped boundaries at 10 s and 20 s still move the interval on, so measuring can resume
    // on the same grid, next at 30 s.
    EXPECT_EQ(workflow->sub_timer_start_time(), after(20s));
    EXPECT_EQ(workflow->sub_timer_end_time(), after(30s));
}

TEST_F(MiravexKineticTest, AnIntervalLongerThanATimerCanWaitIsWaitedInShots)
{
    auto protocol = readout::test::kinetic(readout::test::miravex_protocol({green}), 10, 60, true);
    // 40 days are 3,456,000,000 ms, more than the 2,147,483,647 a 32-bit timer interval can hold.
    // Hence the wait in shots of at most one day, 86,400,000 ms.
    protocol.kinetic_config()->interval_seconds = 40LL * 24 * 3600;
    auto workflow = start(protocol);
    act([&] { bench.reader.insert(); });
    auto* timer = readout::test::interval_timer(*workflow);
    ASSERT_TRUE(timer->isActive());
    EXPECT_LE(timer->interval(), 24 * 3600 * 1000);
    // A shot that ends before the interval does is followed by the next one, not by a reading.
    interval_over(*workflow, clock, after(24h), bench.reader);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(assay->kinetic_measurement_schedule().size(), 1U);
    // Now the whole interval is over, and only this shot's end leads to the second reading.
    interval_over(*workflow, clock, after(40 * 24h), bench.reader);
    EXPECT_EQ(assay->kinetic_measurement_schedule().size(), 2U);
}

} // namespace

/*
 * Runs a minimal concrete workflow on a simulated reader and checks what the base class adds
 * around its steps: their order, timers, meta data, device errors and the state the assay is left
 * in. The fixture's start() writes steps into a protocol, makes the assay from it, builds a
 * TestWorkflow on the reader and settles the reader, so a test begins where the run first waits
 * for the user, fails or ends. From there next_step() or retry() moves the run on, and settle()
 * lets the reader's answers arrive before anything is checked. The fixture shares the assay, so
 * its state can still be read once the workflow is destroyed.
 */
#include "readout/base_workflow.h"

#include "readout/workflow_build_context.h"
#include "readout_fixture.h"
#include "utility/device_transition.h"

#include <QFinalState>
#include <QSignalSpy>
#include <QState>
#include <QStateMachine>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using data::assay::BaseAssay;
using osr::devices::Device;
using readout::test::custom_step;
using readout::test::PelquinBench;
using readout::test::readout_step;
using readout::test::settle;
using readout::test::timer_step;
using State = BaseAssay::WorkflowState;

// A workflow whose readout step measures once and whose timer step waits its time.
class TestWorkflow : public readout::BaseWorkflow {
public:
    TestWorkflow(Device& device, std::shared_ptr<BaseAssay> assay, bool with_timers)
        : BaseWorkflow(device, std::move(assay))
        , with_timers_(with_timers)
    {
        // Called here and not in the base constructor, because virtual calls reach this class's
        // overrides only once the base is built. with_timers_ and contexts are initialised by now,
        // and the step factories use both.
        create_workflow();
    }

    // Copies of the contexts, one for each readout or accepted timer step in build order. Custom
    // steps add none.
    std::vector<readout::WorkflowBuildContext> contexts;
    int resets = 0;
    using BaseWorkflow::set_next_step_available;

protected:
    void reset_device_configuration() override { ++resets; }
    void set_initial_device_configuration() override
    {
        osr::devices::AbsorbanceMeasurement_config config;
        config.setWavelengths({405});
        device()->setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(config));
    }
    QString meta_device_configuration() const override { return QStringLiteral("405nm"); }

    // Entering the step starts the measurement in its "measuring" child; the reader's Executed
    // event then leads to the final child, which makes Qt emit the step's finished signal. One
    // compound state serves as both states of the returned pair.
    StepStates make_default_readout_step(Readout const&, readout::WorkflowBuildContext& context) override
    {
        contexts.push_back(context);
        auto* step = new QState(context.machine);
        step->setObjectName(QStringLiteral("readout %0").arg(context.step_index));
        auto* measuring = new QState(step);
        measuring->setObjectName(QStringLiteral("measuring"));
        step->setInitialState(measuring);
        connect(measuring, &QState::entered, this, [this] { device()->execute(Device::DF_AbsorbanceMeasurement); });
        auto* done = new utility::DeviceTransition(Device::DF_AbsorbanceMeasurement, utility::DeviceTransitionEvent::Executed, {});
        done->setTargetState(new QFinalState(step));
        measuring->addTransition(done);
        // The step's object name has to be set before this: the error state shows up as "readout
        // 0-error" for step 0.
        context.machine->addState(make_error_state_for(step, "device-error", true));
        // Copied by value, since the context is only a reference here and the lambda runs long
        // after the build.
        auto const index = static_cast<int>(context.step_index);
        connect(step, &QState::entered, this, [this, index] { set_step(index); });
        return {step, step};
    }

    StepStates make_default_timer_step(Timer const& timer, readout::WorkflowBuildContext& context) override
    {
        // Without timers the base implementation is left to answer, and it refuses the step by
        // throwing std::runtime_error.
        if (!with_timers_)
            return BaseWorkflow::make_default_timer_step(timer, context);
        contexts.push_back(context);
        auto* step = make_timer_step(std::chrono::seconds(timer.wait_time_seconds));
        step->setObjectName(QStringLiteral("timer %0").arg(context.step_index));
        context.machine->addState(step);
        context.machine->addState(make_error_state_for(step, "device-error", true));
        return {step, step};
    }

private:
    bool with_timers_;
};

struct BaseWorkflowTest : ::testing::Test {
    // A run that needs no user is already over when this returns: with a single readout step the
    // assay is Finished. With a custom step first, the workflow waits there.
    std::unique_ptr<TestWorkflow> start(std::vector<readout::test::Steps::Step> const& steps, bool with_timers = true)
    {
        auto protocol = PelquinBench::protocol();
        readout::test::set_steps(protocol, steps);
        assay = PelquinBench::assay_of(protocol);
        auto workflow = std::make_unique<TestWorkflow>(bench.reader, assay, with_timers);
        settle(bench.reader);
        return workflow;
    }

    [[nodiscard]] std::optional<std::string> meta(std::string const& name) const
    {
        return readout::test::meta_value(*assay, name);
    }

    // The bench belongs to the fixture and the workflow to the test body, so this reader outlives
    // the workflows that start() returns.
    PelquinBench bench;
    std::shared_ptr<data::assay::pelquin::PelquinAssay> assay;
};

TEST_F(BaseWorkflowTest, StepsChainInProtocolOrderWithTheirIndices)
{
    auto workflow = start({custom_step(), readout_step(), timer_step(0), custom_step(), readout_step()});
    ASSERT_EQ(workflow->contexts.size(), 3U);
    struct Expected {
        std::size_t step, readout;
        bool first, last;
    };
    // The protocol's steps are custom 0, readout 1, timer 2, custom 3 and readout 4. The timer at
    // 2 carries the numbers of the readout still to come: readout index 1 of 2, so not the first
    // but the last.
    Expected const expected[] = {{1, 0, true, false}, {2, 1, false, true}, {4, 1, false, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        auto const& context = workflow->contexts[i];
        EXPECT_EQ(context.step_index, expected[i].step) << i;
        EXPECT_EQ(context.readout_index, expected[i].readout) << i;
        EXPECT_EQ(context.readout_count, 2U);
        EXPECT_EQ(context.first_readout, expected[i].first) << i;
        EXPECT_EQ(context.last_readout, expected[i].last) << i;
    }

    EXPECT_EQ(workflow->active_state_names(), (QStringList{"Show instruction", "custom step 0"}));
    EXPECT_EQ(workflow->step(), 0);
    EXPECT_TRUE(workflow->next_step_available());
    EXPECT_EQ(assay->workflow_state(), State::Running);
    workflow->next_step();
    settle(bench.reader);
    // The readout measured and the zero-second timer ended by itself.
    EXPECT_EQ(workflow->active_state_names(), (QStringList{"Show instruction", "custom step 3"}));
    EXPECT_EQ(workflow->step(), 3);
    workflow->next_step();
    settle(bench.reader);
    EXPECT_FALSE(workflow->is_running());
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    // One reset for the whole run, although it measured twice.
    EXPECT_EQ(workflow->resets, 1);
}

TEST_F(BaseWorkflowTest, MetaDataNameTheReaderAndItsConfiguration)
{
    auto workflow = start({readout_step()});
    EXPECT_EQ(meta("device-type"), "Pelquin (Single-cuvette absorbance reader)");
    EXPECT_EQ(meta("device-serial-number"), bench.reader.serial().toStdString());
    EXPECT_EQ(meta("csv-export-meta-configuration"), "405nm");
}

TEST_F(BaseWorkflowTest, TimerStepsAreRefusedUnlessTheWorkflowTakesThem)
{
    auto protocol = PelquinBench::protocol();
    readout::test::set_steps(protocol, {timer_step(5), readout_step()});
    assay = PelquinBench::assay_of(protocol);
    try {
        // The constructor throws out of create_workflow(), so only the already built base part is
        // destroyed. Its destructor must not mark the assay as aborted, which the Unknown state
        // below confirms.
        TestWorkflow workflow(bench.reader, assay, false);
        FAIL() << "a timer step was accepted";
    } catch (std::runtime_error const& error) {
        EXPECT_STREQ(error.what(), "Timer step is not supported by this workflow.");
    }
    EXPECT_EQ(assay->workflow_state(), State::Unknown);
}

TEST_F(BaseWorkflowTest, ATimedCustomStepShowsItsTimerAndMayBeSkipped)
{
    auto workflow = start({custom_step(3600), readout_step()});
    // The timer only informs here: the next step is available from the start, and taking it early
    // clears the end time.
    EXPECT_EQ(workflow->timer_total_seconds(), 3600U);
    EXPECT_EQ(workflow->timer_start_time().secsTo(workflow->timer_end_time()), 3600);
    EXPECT_TRUE(workflow->next_step_available());
    workflow->next_step();
    settle(bench.reader);
    EXPECT_FALSE(workflow->timer_end_time().isValid());
    EXPECT_EQ(assay->workflow_state(), State::Finished);
}

TEST_F(BaseWorkflowTest, ATimerLongerThanQTimersRangeRunsAsAChainOfShots)
{
    // 40 days are 3,456,000,000 ms, more than the 2,147,483,647 an int interval can hold. The
    // timer therefore runs in shots of one day, 86,400,000 ms, while the start and end times still
    // span the full 40 days.
    constexpr std::int64_t forty_days = 40LL * 24 * 3600;
    auto workflow = start({custom_step(forty_days), readout_step()});
    auto const* timer = workflow->findChild<QTimer*>(QStringLiteral("step timer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 24 * 3600 * 1000);
    EXPECT_GT(timer->remainingTime(), 0);
    EXPECT_EQ(workflow->timer_start_time().secsTo(workflow->timer_end_time()), forty_days);
}

TEST_F(BaseWorkflowTest, ADeviceErrorShowsItsTextsAndRetryResumesTheStep)
{
    struct Case {
        int code;
        bool recoverable;
    };
    for (auto const [code, recoverable] : {Case{0x8001, true}, Case{0x0042, false}}) {
        // Armed before start(), because the readout runs, and fails, inside that call.
        bench.reader.fail_next_execution(Device::DF_AbsorbanceMeasurement, code, QStringLiteral("a<b>c"));
        auto workflow = start({readout_step()});
        QSignalSpy next_available(workflow.get(), &readout::BaseWorkflow::next_step_available_changed);
        // An error outranks the flag: even when set to true, the next step is reported as
        // unavailable while the error stands.
        workflow->set_next_step_available(true);
        EXPECT_TRUE(workflow->error());
        EXPECT_FALSE(workflow->next_step_available());
        EXPECT_EQ(workflow->active_state_names(), QStringList{"readout 0-error"});
        EXPECT_EQ(workflow->error_title(), qtTrId("device-error"));
        // The reader's text is escaped before it goes into the rich text description, so "a<b>c"
        // arrives as "a&lt;b&gt;c" after the line break.
        EXPECT_TRUE(workflow->error_description().endsWith(QStringLiteral("<br>a&lt;b&gt;c")))
            << workflow->error_description().toStdString();
        EXPECT_EQ(workflow->error_recoverable(), recoverable) << code;
        EXPECT_EQ(assay->workflow_state(), State::Error);

        bench.reader.clearFeatureErrors();
        // retry() resumes the step even for the code reported as not recoverable; that flag does
        // not block the call.
        workflow->retry();
        settle(bench.reader);
        EXPECT_FALSE(workflow->error());
        EXPECT_TRUE(workflow->error_title().isEmpty());
        EXPECT_TRUE(workflow->error_description().isEmpty());
        EXPECT_GE(next_available.count(), 2);
        EXPECT_EQ(assay->workflow_state(), State::Finished) << code;
    }
}

TEST_F(BaseWorkflowTest, DestroyingARunningWorkflowAbortsItAndStopsTheReader)
{
    auto workflow = start({custom_step(), readout_step()});
    workflow->next_step();
    // Not settled on purpose: the measurement must still be pending when the workflow is
    // destroyed.
    ASSERT_GT(bench.reader.pending_executions(), 0);
    workflow.reset();
    EXPECT_EQ(assay->workflow_state(), State::Aborted);
    settle(bench.reader);
    EXPECT_EQ(bench.reader.pending_executions(), 0);
}

TEST_F(BaseWorkflowTest, DestroyingAFinishedWorkflowKeepsItFinished)
{
    auto workflow = start({readout_step()});
    ASSERT_EQ(assay->workflow_state(), State::Finished);
    workflow.reset();
    EXPECT_EQ(assay->workflow_state(), State::Finished);
}

TEST_F(BaseWorkflowTest, AReaderThatGoesAwayEndsInAnErrorWithoutRetry)
{
    // A reader of the test's own, since the fixture's cannot be destroyed in the middle of a test.
    auto reader = std::make_unique<osr::devices::simulation::PelquinReader>(2);
    reader->set_timing({});
    auto protocol = PelquinBench::protocol();
    readout::test::set_steps(protocol, {custom_step(), readout_step()});
    assay = PelquinBench::assay_of(protocol);
    TestWorkflow workflow(*reader, assay, true);
    settle(*reader);
    reader.reset();
    // settle() needs a reader and there is none left, so the events are processed directly.
    QCoreApplication::processEvents();
    EXPECT_TRUE(workflow.error());
    EXPECT_FALSE(workflow.error_recoverable());
    EXPECT_EQ(workflow.error_description(), qtTrId("workflow-error-device-gone"));
    // Moving on must not leave the error once the device is gone.
    workflow.next_step();
    QCoreApplication::processEvents();
    EXPECT_EQ(assay->workflow_state(), State::Error);
}

// The Qt messages logged while it exists.
class QtMessages {
public:
    QtMessages() : previous_(qInstallMessageHandler(&QtMessages::take)) { current_ = this; }
    ~QtMessages()
    {
        // The old handler goes back first, so take() cannot be called after current_ is cleared.
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    QtMessages(QtMessages const&) = delete;
    QtMessages& operator=(QtMessages const&) = delete;

    [[nodiscard]] QStringList const& texts() const { return texts_; }

private:
    static void take(QtMsgType, QMessageLogContext const&, QString const& text) { current_->texts_.append(text); }

    // Qt takes a plain function as handler, which carries no object; this pointer leads it to the
    // instance. Only one instance may therefore exist at a time.
    static inline QtMessages* current_ = nullptr;
    QtMessageHandler previous_;
    QStringList texts_;
};

// A reader used after its readout ended, as from the home page, answers and fails with the ended
// workflow still connected: a stopped machine takes no event, and none is handed to it, to be
// refused with a warning and never freed.
TEST_F(BaseWorkflowTest, AReadersAnswersAfterTheEndReachNoMachine)
{
    auto workflow = start({readout_step()});
    ASSERT_FALSE(workflow->is_running());
    ASSERT_EQ(assay->workflow_state(), State::Finished);

    QtMessages const messages;
    bench.reader.execute(Device::DF_AbsorbanceMeasurement);
    bench.reader.fail_next_execution(Device::DF_AbsorbanceMeasurement, 0x0042, QStringLiteral("a"));
    bench.reader.execute(Device::DF_AbsorbanceMeasurement);
    settle(bench.reader);
    // Proves that the second execution really failed, so that the missing warnings mean something.
    EXPECT_NE(bench.reader.errorCode(), 0);
    EXPECT_TRUE(messages.texts().filter(QStringLiteral("QStateMachine")).isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_FALSE(workflow->error());
}

TEST_F(BaseWorkflowTest, TimerInfiniteAndErrorSettersSignalAsTheViewExpects)
{
    auto workflow = start({custom_step(60), readout_step()});
    QSignalSpy infinite(workflow.get(), &readout::BaseWorkflow::timer_infinite_changed);
    QSignalSpy end(workflow.get(), &readout::BaseWorkflow::timer_end_time_changed);
    workflow->run_infinitly();
    workflow->run_infinitly();
    // The infinite signal comes with each call, even without a change, while the end time signals
    // only when it really changes, here once from a valid time to an invalid one.
    EXPECT_EQ(infinite.count(), 2);
    EXPECT_EQ(end.count(), 1);
    EXPECT_TRUE(workflow->timer_infinite());
    EXPECT_FALSE(workflow->timer_end_time().isValid());
}

} // namespace

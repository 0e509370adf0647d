/*
 * Runs a kinetic measurement as a chain of states: an optional blank, a group that takes the first
 * reading and starts the run, and a group that alternates between checking the status and
 * measuring. The run's start and end times live in the workflow, and start_interval_timer()
 * derives the cycles from them. When a deadline elapses, the check state is entered again and
 * check_status() decides whether to wait, measure or end. A reading has to restart the timer
 * before the next check, because a stopped timer means that a cycle is due.
 */
#include "readout/pelquin/pelquin_kinetic_workflow.h"

#include "data/assay/pelquin/pelquin_assay.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "devices/device.h"
#include "devices/slot_status.h"
#include "readout/detail/base_signal_helper.h"
#include "readout/detail/readout_log.h"
#include "readout/pelquin/detail/absorbance_reading.h"
#include "readout/pelquin/detail/deadline_timer.h"
#include "readout/workflow_build_context.h"
#include "utility/device_transition.h"
#include "utility/signal_transition.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>

#include <algorithm>
#include <chrono>
#include <limits>

namespace readout::pelquin {

using Helper = readout::detail::BaseSignalHelper;
using osr::devices::Device;
using utility::DeviceTransition;
using utility::DeviceTransitionEvent;

namespace {

// Names both the command sent to the reader and the feature whose executed events the transitions
// wait for, so the two cannot drift apart.
constexpr auto absorbance_measurement = Device::DF_AbsorbanceMeasurement;

// The value must hold an absorbance, as the result is dereferenced without a test; the transitions
// that lead here filter with is_absorbance_reading() first. The timestamp comes from the system
// clock even when set_clock() has replaced the planning clock.
data::assay::WellMeasurement reading_now(QVariant const& value)
{
    return {.value = static_cast<double>(*PelquinWorkflow::absorbance_of(value)),
            .timestamp = std::chrono::system_clock::now(),
            .quantity = {}};
}

} // namespace

namespace detail {

class PelquinKineticWorkflowPrivate {
public:
    // The timer asks clock() through a callback, so a clock set later with set_clock() applies to
    // it as well.
    explicit PelquinKineticWorkflowPrivate(PelquinKineticWorkflow* workflow)
        : workflow(workflow)
        , interval_timer(new DeadlineTimer([this] { return clock(); }, workflow))
    {
    }

    // The run starts: its times, and the first cycle.
    void kinetic_start()
    {
        // One point in time serves for the start, the end and the first cycle, so they agree
        // exactly. Start and end have to be set before start_interval_timer(), which counts from
        // the one and stops at the other. An infinite run leaves the end time invalid.
        auto const now = clock();
        workflow->set_timer_start_time(now);
        workflow->write_start_time_once();
        if (!workflow->timer_infinite())
            workflow->set_timer_end_time(now.addSecs(duration.count()));
        start_interval_timer(now);
    }

    void record_first_reading(QVariant const& value)
    {
        data::well_data::UnknownLabel label;
        label.name = "Kinetic Sample";
        workflow->measurement_model().add_measurement(reading_now(value), data::well_data::Label{label});
    }

    // Every cycle opens a new readout whose rows line up with readout 0's: blank, then sample.
    void record_repeated_reading(QVariant const& value, bool with_blank)
    {
        // The count is read once, before anything is added, so the placeholder and the reading
        // share a readout: a count of 5 puts both into readout 5.
        auto& assay = workflow->assay();
        auto const readout = assay.current_readout_count();
        if (with_blank)
            assay.add_subsequent_measurement({.value = std::numeric_limits<double>::quiet_NaN(), .timestamp = {}, .quantity = {}},
                                             readout);
        assay.add_subsequent_measurement(reading_now(value), readout);
        // Planned from the moment the reading is in, so cycles that passed during a slow reading
        // are dropped and not caught up.
        start_interval_timer(clock());
    }

    // Runs at each entry of the check state, and emits at most one signal, which that state's
    // transitions pick up. With an interval of 10 s and a duration of 25 s, cycles are due at 10,
    // 20 and 25 s. At 25 s duration_elapsed is set and the last reading is taken; the check after
    // it ends the run.
    void check_status()
    {
        auto const now = clock();
        bool const finite = !workflow->timer_infinite();
        // The run's last cycle has been read once its end is reached; a reading that ends within
        // the end's millisecond must not start yet another one.
        if (finite && now >= workflow->timer_end_time() && duration_elapsed) {
            Q_EMIT workflow->helper().next_step();
            return;
        }
        if (interval_timer->is_active())
            return; // the next cycle is not due yet
        if (finite && now >= workflow->timer_end_time())
            duration_elapsed = true; // the cycle that starts now is the run's last
        // A skipped cycle stores nothing. Since no reading will restart the timer, it is restarted
        // here; the machine stays in the check state until the timer elapses.
        if (workflow->skip_measurements()) {
            readout::detail::app_log()->info("Skipping measurement as requested.");
            start_interval_timer(now);
        } else {
            Q_EMIT workflow->helper().measure();
        }
    }

    void kinetic_end()
    {
        workflow->write_end_time();
        workflow->set_progress(1.0F);
        // The times are cleared last; an invalid QDateTime stands for no run.
        workflow->set_timer_end_time({});
        workflow->set_timer_start_time({});
    }

    // The cycle `now` falls in, counted from the run's start; the next one is due at its end, or at
    // the run's end when that comes first.
    void start_interval_timer(QDateTime const& now)
    {
        // Needs the run's start time to be set. With an interval of 10 s and now at 23 s, the
        // cycle is 2, its start 20 s and the next one due at 30 s, or at 25 s if the run ends
        // then. A reading that ends exactly at 20 s also gets 30 s. The division relies on the
        // interval being at least a second.
        auto const start = workflow->timer_start_time();
        auto const interval_ms = std::chrono::milliseconds(interval).count();
        auto const cycle = start.msecsTo(now) / interval_ms;
        auto const cycle_start = start.addMSecs(cycle * interval_ms);
        auto next = start.addMSecs((cycle + 1) * interval_ms);
        // The end is invalid in an infinite run, which leaves the cycle at full length.
        if (auto const end = workflow->timer_end_time(); end.isValid() && next > end)
            next = end;
        workflow->set_sub_timer_start_time(cycle_start);
        workflow->set_sub_timer_end_time(next);
        interval_timer->start(next);
    }

    void reset_interval_timer()
    {
        workflow->set_sub_timer_start_time({});
        workflow->set_sub_timer_end_time({});
        interval_timer->stop();
    }

    // Does nothing when there is no device. The result arrives later as an executed event, so the
    // caller's state has to wait for it.
    void execute_measurement() const
    {
        if (auto* reader = workflow->device())
            reader->execute(absorbance_measurement);
    }

    // Waits for the cuvette (or the user's measure), then takes the first reading; the run starts
    // with the measurement, or with a reading the reader made by itself before the slot change
    // was seen.
    QState* make_initial_kinetic_measurement_states(QState* parent, bool automatic)
    {
        auto* group = new QState(parent);
        auto* measuring = new QState(group);
        measuring->setObjectName(QStringLiteral("measuring"));
        readout::detail::add_state_debugger(measuring);
        auto* measured = new QFinalState(group);
        auto* waiting = new QState(group);
        group->setInitialState(waiting);

        // kinetic_start() has already started the timer, but a deadline that elapses during the
        // reading finds no transition to take. Planning again keeps the cycles aligned: with an
        // interval of 5 s and a first reading of 7 s, the next one is due at 10 s, not at once.
        auto const first_reading = [this](QVariant const& value) {
            record_first_reading(value);
            start_interval_timer(clock());
        };
        if (automatic) {
            waiting->setObjectName(QStringLiteral("waiting for cuvette"));
            // Reacts to a change of the slot only; a cuvette that is in before the state is
            // entered is handled by measure_cuvette_already_in() below.
            auto* inserted = new DeviceTransition(
                Device::DF_SlotStatus, DeviceTransitionEvent::DescriptorChanged,
                [](QVariant const& value) { return value.value<osr::devices::SlotStatus>() == osr::devices::SlotStatus::Occupied; },
                {});
            inserted->setTargetState(measuring);
            waiting->addTransition(inserted);
            // This path bypasses the measuring state, whose entry would start the run, so the
            // action does it. kinetic_start() has to come first, because first_reading plans the
            // next cycle from the run's start.
            auto* early = new DeviceTransition(absorbance_measurement, DeviceTransitionEvent::Executed,
                                               DeviceTransition::Predicate(detail::is_absorbance_reading),
                                               [this, first_reading](QVariant const& value) {
                                                   kinetic_start();
                                                   first_reading(value);
                                               });
            early->setTargetState(measured);
            waiting->addTransition(early);
            workflow->fail_unreadable_readings(waiting);
        } else {
            waiting->setObjectName(QStringLiteral("waiting for measurement start"));
            // The command goes out with the transition; the measuring state itself just starts the
            // run and waits for the result.
            auto* start = new utility::SignalTransition(&workflow->helper(), &Helper::measure,
                                                        [this] { execute_measurement(); });
            start->setTargetState(measuring);
            waiting->addTransition(start);
        }
        readout::detail::add_state_debugger(waiting);
        // The state can be entered again after a retry, when a broken-off run has not passed
        // through kinetic_end(). Times, timer and duration_elapsed are therefore reset here; a
        // leftover end time would cut short the cycles of an infinite run.
        QObject::connect(waiting, &QState::entered, workflow, [this, waiting, automatic] {
            workflow->set_timer_start_time({});
            workflow->set_timer_end_time({});
            reset_interval_timer();
            duration_elapsed = false;
            workflow->set_kinetic_startable(true);
            if (automatic)
                workflow->measure_cuvette_already_in(waiting);
        });
        workflow->add_set_next_available_on_enter(waiting, false);
        QObject::connect(waiting, &QState::exited, workflow, [this] { workflow->set_kinetic_startable(false); });

        QObject::connect(measuring, &QState::entered, workflow, [this] { kinetic_start(); });
        auto* reading = new DeviceTransition(absorbance_measurement, DeviceTransitionEvent::Executed,
                                             DeviceTransition::Predicate(detail::is_absorbance_reading), first_reading);
        reading->setTargetState(measured);
        measuring->addTransition(reading);
        // The transition above ignores values that is_absorbance_reading() rejects, and nothing
        // else in this state would react to them.
        workflow->fail_unreadable_readings(measuring);
        return group;
    }

    // Waits for the next cycle, measures, and again, until the run or the user ends it.
    QState* make_repeated_kinetic_measurement_states(QState* parent, bool with_blank)
    {
        auto* group = new QState(parent);
        auto* check = new QState(group);
        check->setObjectName(QStringLiteral("check kinetic status"));
        readout::detail::add_state_debugger(check);
        group->setInitialState(check);
        auto* measuring = new QState(group);
        measuring->setObjectName(QStringLiteral("kinetic measuring"));
        readout::detail::add_state_debugger(measuring);
        auto* ended = new QFinalState(group);

        QObject::connect(check, &QState::entered, workflow, [this] { check_status(); });
        // A transition to the state itself leaves and enters it again, which emits entered and so
        // runs check_status() once more.
        check->addTransition(interval_timer, &DeadlineTimer::elapsed, check);
        check->addTransition(&workflow->helper(), &Helper::measure, measuring);
        // Taken both when check_status() finds the run over and when the user moves on.
        check->addTransition(&workflow->helper(), &Helper::next_step, ended);

        QObject::connect(measuring, &QState::entered, workflow, [this] { execute_measurement(); });
        auto* reading = new DeviceTransition(
            absorbance_measurement, DeviceTransitionEvent::Executed,
            DeviceTransition::Predicate(detail::is_absorbance_reading),
            [this, with_blank](QVariant const& value) { record_repeated_reading(value, with_blank); });
        reading->setTargetState(check);
        measuring->addTransition(reading);
        workflow->fail_unreadable_readings(measuring);
        // Ends the run without waiting for the reading under way, which is then not recorded by
        // this state.
        measuring->addTransition(&workflow->helper(), &Helper::next_step, ended);

        QObject::connect(ended, &QState::entered, workflow, [this] { kinetic_end(); });
        return group;
    }

    // Falls back to the system clock in UTC as long as no clock has been set.
    [[nodiscard]] QDateTime clock() const { return now ? now() : QDateTime::currentDateTimeUtc(); }

    PelquinKineticWorkflow* workflow;
    PelquinKineticWorkflow::Clock now;
    DeadlineTimer* interval_timer; // a child of the workflow
    // Length of a cycle, and the divisor in start_interval_timer(); make_default_readout_step()
    // keeps it at a second or more.
    std::chrono::seconds interval{1};
    // Length of a finite run; ignored when the workflow's timer is infinite.
    std::chrono::seconds duration{0};
    // The run's end time has been reached: the next status check ends the run.
    bool duration_elapsed = false;
};

} // namespace detail

PelquinKineticWorkflow::PelquinKineticWorkflow(Device& device, std::shared_ptr<data::assay::pelquin::PelquinAssay> assay)
    : PelquinWorkflow(device, std::move(assay))
    , d(std::make_unique<detail::PelquinKineticWorkflowPrivate>(this))
{
    // The build needs d and this class's overrides, neither of which exists during the base
    // constructor.
    create_workflow();
}

// The timer is a child object and is deleted after d, while its callback points into d. Stopping
// it here keeps a pending deadline from calling clock() on a destroyed object.
PelquinKineticWorkflow::~PelquinKineticWorkflow() { d->interval_timer->stop(); }

// Takes effect at the next call of clock(); an empty function brings the system clock back.
void PelquinKineticWorkflow::set_clock(Clock clock) { d->now = std::move(clock); }

void PelquinKineticWorkflow::handle_feature_reavailability()
{
    //% "Ensure the cuvette is inside the device and press retry to continue."
    set_error_description(qtTrId("base-workflow-retry-after-initialization"));
}

// Decides whether kinetic_start() sets an end time and whether check_status() can end the run by
// itself, so it has to be set before the run starts.
void PelquinKineticWorkflow::prepare_workflow_build()
{
    set_timer_infinite(assay().protocol()->kinetic_infinite_duration());
}

BaseWorkflow::StepStates PelquinKineticWorkflow::make_default_readout_step(Readout const& /*readout*/,
                                                                           WorkflowBuildContext& context)
{
    auto const protocol = assay().protocol();
    // The machine as parent already makes the step one of its states, so no addState() call is
    // needed.
    auto* step = new QState(context.machine);
    step->setObjectName(QStringLiteral("kinetic workflow"));
    readout::detail::add_state_debugger(step);
    context.machine->addState(make_error_state_for(step, "device-error", true));

    // A missing or zero interval would measure without pause: a second is the shortest cycle.
    d->interval = std::max(std::chrono::seconds(1), std::chrono::seconds(protocol->kinetic_interval()));
    // A negative duration counts as zero, so a finite run's end does not lie before its start.
    d->duration = std::max(std::chrono::seconds(0), std::chrono::seconds(protocol->kinetic_duration()));
    auto const step_index = static_cast<int>(context.step_index);
    connect(step, &QState::entered, this, [this, step_index] {
        set_step(step_index);
        set_sub_timer_total_seconds(static_cast<qulonglong>(d->interval.count()));
        set_timer_total_seconds(timer_infinite() ? 0 : static_cast<qulonglong>(d->duration.count()));
    });

    auto const automatic = protocol->automatic_measurement();
    auto* done = new QFinalState(step);
    auto* initial = d->make_initial_kinetic_measurement_states(step, automatic);
    auto* repeated = d->make_repeated_kinetic_measurement_states(step, protocol->with_blank());
    connect(initial, &QState::finished, this, [this] { set_next_step_available(true); });
    // A group emits finished when its final state is entered, which chains the first reading to
    // the repeated ones and those to done.
    initial->addTransition(initial, &QState::finished, repeated);
    repeated->addTransition(repeated, &QState::finished, done);

    if (protocol->with_blank()) {
        auto const blank = make_wait_measure_wait_states(ReadoutsModel::Substraction, step, initial, automatic);
        // Deleting the blank leads back to its group, so it can be measured again before the
        // kinetic run.
        add_remove_last_entry_transition(initial, &Helper::delete_non_sample, blank.group);
        step->setInitialState(blank.group);
    } else {
        step->setInitialState(initial);
    }
    return {step, step};
}

} // namespace readout::pelquin

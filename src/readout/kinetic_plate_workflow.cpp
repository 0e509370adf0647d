#include "readout/kinetic_plate_workflow.h"

#include "data/assay/plate_assay.h"
#include "data/assay/unread_plates.h"
#include "data/protocol/base_protocol.h"
#include "readout/detail/base_signal_helper.h"
#include "readout/detail/kinetic_signals.h"
#include "readout/detail/readout_log.h"
#include "devices/slot_status.h"

#include <QFinalState>
#include <QState>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace readout {

namespace {

using TimePoint = KineticPlateWorkflow::TimePoint;

TimePoint time_point_of(QDateTime const& time)
{
    return TimePoint(std::chrono::microseconds(time.toMSecsSinceEpoch() * 1000));
}

// QTimer counts in int milliseconds: a longer wait is a chain of shots of a day at most.
constexpr qint64 longest_shot_ms = 24LL * 3600 * 1000;

} // namespace

namespace detail {

class KineticPlateWorkflowPrivate {
public:
    explicit KineticPlateWorkflowPrivate(KineticPlateWorkflow* workflow)
        : q(workflow)
        , protocol(workflow->base_assay().protocol_base())
        , interval(std::max<std::int64_t>(1, protocol ? protocol->kinetic_interval() : 0))
        , infinite(!protocol || protocol->kinetic_infinite_duration())
        , timer(new QTimer(workflow))
    {
        if (!infinite)
            duration = protocol->kinetic_duration();
        timer->setObjectName(QStringLiteral("kinetic interval timer"));
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, workflow, [this] {
            if (q->sub_timer_end_time().isValid() && clock() < q->sub_timer_end_time())
                arm_towards(q->sub_timer_end_time());
            else
                Q_EMIT decisions.interval_elapsed();
        });
    }

    [[nodiscard]] qint64 interval_ms() const { return interval * 1000; }

    void begin_kinetic_sequence()
    {
        auto const now = clock();
        start = current_scheduled_start = time_point_of(now);
        last_cycle = false;
        q->set_timer_start_time(now);
        q->set_sub_timer_start_time(now);
        q->set_sub_timer_total_seconds(static_cast<qulonglong>(interval));
        // The infinite run is known before the first cycle, so it never ends after it.
        if (infinite && !q->timer_infinite())
            q->set_timer_infinite(true);
        if (q->timer_infinite() || !duration) {
            q->set_timer_end_time({});
            q->set_timer_total_seconds(0);
        } else {
            q->set_timer_end_time(now.addMSecs(*duration * 1000));
            q->set_timer_total_seconds(static_cast<qulonglong>(*duration));
        }
        auto sub_end = now.addMSecs(interval_ms());
        if (q->timer_end_time().isValid())
            sub_end = std::min(sub_end, q->timer_end_time());
        q->set_sub_timer_end_time(sub_end);
        q->write_start_time_once();
    }

    void start_interval_timer(QDateTime const& now)
    {
        auto const timer_start = q->timer_start_time();
        if (!timer_start.isValid())
            return;
        auto const grid = std::max<qint64>(1, interval_ms());
        auto const elapsed = timer_start.msecsTo(now);
        auto const cycles = elapsed >= 1 ? elapsed / grid : 0;
        auto const sub_start = timer_start.addMSecs(cycles * grid);
        auto sub_end = timer_start.addMSecs((cycles + 1) * grid);
        if (q->timer_end_time().isValid() && sub_end > q->timer_end_time())
            sub_end = q->timer_end_time();
        q->set_sub_timer_start_time(sub_start);
        q->set_sub_timer_end_time(sub_end);
        arm_towards(sub_end);
    }

    void arm_towards(QDateTime const& end)
    {
        timer->start(static_cast<int>(std::clamp<qint64>(clock().msecsTo(end), 0, longest_shot_ms)));
    }

    void reset_interval_timer()
    {
        timer->stop();
        q->set_sub_timer_start_time({});
        q->set_sub_timer_end_time({});
    }

    // A bounded run whose end has come at `time`.
    [[nodiscard]] bool past_end(QDateTime const& time) const
    {
        auto const end = q->timer_end_time();
        return !q->timer_infinite() && end.isValid() && time >= end;
    }

    // The grid point at or before `time`; from the end on, the end itself: no cycle stands after
    // the run, and an end between two grid points does not put the last cycle into the one before.
    [[nodiscard]] TimePoint scheduled_start_for(QDateTime const& time) const
    {
        auto const timer_start = q->timer_start_time();
        if (!start || !timer_start.isValid())
            return time_point_of(clock());
        if (past_end(time))
            return time_point_of(q->timer_end_time());
        auto const elapsed = std::max<qint64>(0, timer_start.msecsTo(time));
        auto const cycles = elapsed / std::max<qint64>(1, interval_ms());
        return *start + std::chrono::seconds(cycles * interval);
    }

    // Whether `now` is within the interval of the cycle being read.
    [[nodiscard]] bool within_interval(QDateTime const& now) const
    {
        return time_point_of(now) < current_scheduled_start + std::chrono::seconds(interval);
    }

    // Whether the time of the cycle being read is over at `now`: its interval, which the run's end
    // cuts when it comes first. The cycle read at the end itself keeps its whole interval.
    [[nodiscard]] bool cycle_time_over(QDateTime const& now) const
    {
        auto const end = q->timer_end_time();
        auto const cut = !q->timer_infinite() && end.isValid() && current_scheduled_start < time_point_of(end);
        return (cut && now >= end) || !within_interval(now);
    }

    void arm_if_within_interval()
    {
        auto const now = clock();
        if (within_interval(now))
            start_interval_timer(now);
    }

    // The cycle decided at `now`: its scheduled start, and whether it is the last.
    void decide_cycle(QDateTime const& now)
    {
        if (past_end(now))
            last_cycle = true;
        current_scheduled_start = scheduled_start_for(now);
    }

    // A cycle that a failure broke off and whose interval is over when the user retries keeps the
    // plates it read, the others unread: read again now, its readings would stand at a time they
    // were not taken at, and the cycle due now would go unread.
    bool close_overdue_cycle(QDateTime const& now)
    {
        if (!open_cycle || !cycle_time_over(now))
            return false;
        close_cut_cycle();
        return true;
    }

    void check_status()
    {
        auto const now = clock();
        close_overdue_cycle(now);
        // Once the last cycle is read the run is over, also within the end's own millisecond: a
        // reading done in it must not start another one. A last cycle that an error broke off is
        // read again first, within its interval.
        if (past_end(now) && last_cycle && !open_cycle) {
            Q_EMIT decisions.sequence_over();
            return;
        }
        if (timer->isActive())
            return;
        decide_cycle(now);
        if (q->skip_measurements()) {
            app_log()->info("Skipping measurement as requested.");
            start_interval_timer(now);
            return;
        }
        Q_EMIT decisions.measure_cycle();
    }

    // A cycle begins. One that a failure broke off begins again without the plates it had read and
    // without the live values of the plate it failed on, unless its interval is over: then it
    // keeps what it read and the cycle due now begins (the repeated cycles' check closed it
    // already, the first cycle's retry comes here).
    void begin_cycle()
    {
        auto* assay = q->plate_assay();
        auto const now = clock();
        if (close_overdue_cycle(now))
            decide_cycle(now);
        if (open_cycle) {
            assay->clear_transient_measurement();
            assay->keep_kinetic_records(*open_cycle);
        } else {
            open_cycle = assay->kinetic_record_count();
        }
    }

    // The cycle being read was cut short: it keeps the plates it read and gets the others without
    // values. A cycle that read nothing leaves no record.
    void close_cut_cycle()
    {
        if (!open_cycle)
            return;
        auto const first_record = *std::exchange(open_cycle, std::nullopt);
        auto* assay = q->plate_assay();
        // The plate that was being read is no reading: its live values go.
        assay->clear_transient_measurement();
        auto const& kinetic = assay->kinetic_data();
        if (!kinetic || kinetic->measurements.size() <= first_record)
            return;
        auto const& record = kinetic->measurements.back();
        auto const start = record.scheduled_start;
        auto const wells = record.measurements.empty() ? std::size_t{0} : record.measurements.front().values.size();
        for (auto i = record.measurements.size(); i < cycle_quantities.size(); ++i)
            assay->add_kinetic_measurement(start, data::assay::unread_plate(wells, cycle_quantities[i]));
    }

    void finish_sequence()
    {
        close_cut_cycle();
        q->set_progress(1.0F);
        q->set_timer_end_time({});
        q->set_timer_start_time({});
        reset_interval_timer();
        q->write_end_time();
    }

    // "kinetic-initial" with its measuring state.
    std::pair<QState*, QState*> make_initial_states(QState* parent, KineticPlateWorkflow::ChainFactory const& make_chain)
    {
        auto* initial = named<QState>("kinetic-initial", parent);
        auto* measuring = named<QState>("kinetic-initial-measuring", initial);
        auto* finished = named<QFinalState>("kinetic-initial-finished", initial);
        measuring->setInitialState(make_chain(measuring, finished));
        if (q->automatic_measurement()) {
            initial->setInitialState(measuring);
        } else {
            auto* await_start = named<QState>("kinetic-await-start", initial);
            initial->setInitialState(await_start);
            await_start->addTransition(&q->helper(), &BaseSignalHelper::measure, measuring);
            QObject::connect(await_start, &QState::entered, q, [this] {
                q->set_kinetic_startable(true);
                q->set_needs_confirmation(false);
                q->set_next_step_available(false);
            });
            QObject::connect(await_start, &QState::exited, q, [this] { q->set_kinetic_startable(false); });
        }
        QObject::connect(measuring, &QState::entered, q, [this] {
            if (!start)
                begin_kinetic_sequence();
            begin_cycle();
            q->set_kinetic_startable(false);
            q->set_next_step_available(false);
        });
        QObject::connect(finished, &QState::entered, q, [this] {
            open_cycle.reset();
            arm_if_within_interval();
            q->set_next_step_available(true);
        });
        return {initial, measuring};
    }

    // "kinetic-repeated" with its measuring state.
    std::pair<QState*, QState*> make_repeated_states(QState* parent, KineticPlateWorkflow::ChainFactory const& make_chain)
    {
        auto* repeated = named<QState>("kinetic-repeated", parent);
        auto* check = named<QState>("kinetic-check-status", repeated);
        auto* measuring = named<QState>("kinetic-repeated-measuring", repeated);
        auto* cycle_finished = named<QFinalState>("kinetic-repeated-cycle-finished", measuring);
        auto* finished = named<QFinalState>("kinetic-repeated-finished", repeated);
        repeated->setInitialState(check);
        measuring->setInitialState(make_chain(measuring, cycle_finished));

        measuring->addTransition(measuring, &QState::finished, check);
        check->addTransition(&decisions, &KineticSignals::interval_elapsed, check);
        check->addTransition(&decisions, &KineticSignals::measure_cycle, measuring);
        check->addTransition(&decisions, &KineticSignals::sequence_over, finished);
        check->addTransition(&q->helper(), &BaseSignalHelper::next_step, finished);
        // The running measurement is abandoned; its late answer is dropped.
        measuring->addTransition(&q->helper(), &BaseSignalHelper::next_step, finished);

        QObject::connect(measuring, &QState::entered, q, [this] { begin_cycle(); });
        QObject::connect(cycle_finished, &QState::entered, q, [this] {
            open_cycle.reset();
            arm_if_within_interval();
        });
        QObject::connect(check, &QState::entered, q, [this] { check_status(); });
        QObject::connect(finished, &QState::entered, q, [this] { finish_sequence(); });
        return {repeated, measuring};
    }

    template<class State>
    State* named(char const* name, QState* parent)
    {
        auto* state = new State(parent);
        state->setObjectName(QString::fromLatin1(name));
        add_state_debugger(state);
        return state;
    }

    [[nodiscard]] QDateTime clock() const { return now ? now() : QDateTime::currentDateTimeUtc(); }

    KineticPlateWorkflow* q;
    std::shared_ptr<data::protocol::BaseProtocol> protocol;
    std::int64_t interval;
    bool infinite;
    std::optional<std::int64_t> duration;
    QTimer* timer; // a child of the workflow, so tests find it by its name
    bool last_cycle = false;
    std::optional<TimePoint> start;
    TimePoint current_scheduled_start{};
    KineticSignals decisions;
    std::function<QDateTime()> now;
    // While a cycle is being read (begun, not read to its end): the number of records before it.
    std::optional<std::size_t> open_cycle;
    // The plates a cycle reads, in reading order.
    std::vector<std::string> cycle_quantities;
};

} // namespace detail

KineticPlateWorkflow::KineticPlateWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::PlateAssay> assay,
                                           std::shared_ptr<readout::PlateWarningService> service)
    : PlateWorkflow(device, std::move(assay), std::move(service))
    , d(std::make_unique<detail::KineticPlateWorkflowPrivate>(this))
{
}

// An aborted readout keeps the cycle it was reading, filled up.
KineticPlateWorkflow::~KineticPlateWorkflow()
{
    if (is_running())
        d->close_cut_cycle();
}

void KineticPlateWorkflow::set_clock(std::function<QDateTime()> clock) { d->now = std::move(clock); }

QState* KineticPlateWorkflow::make_kinetic_states(QState* parent, QAbstractState* next, ChainFactory const& make_chain)
{
    if (!make_chain)
        throw std::bad_function_call();
    auto const [initial, initial_measuring] = d->make_initial_states(parent, make_chain);
    auto const [repeated, repeated_measuring] = d->make_repeated_states(parent, make_chain);
    initial->addTransition(initial, &QState::finished, repeated);
    repeated->addTransition(repeated, &QState::finished, next);
    hook_plate_warning_on_kinetic(parent, initial_measuring, repeated_measuring);
    return initial;
}

void KineticPlateWorkflow::make_kinetic_measurement(QState* kinetic, QAbstractState* final_state,
                                                    ChainFactory const& make_chain,
                                                    std::vector<std::string> cycle_quantities)
{
    d->cycle_quantities = std::move(cycle_quantities);
    connect(final_state, &QAbstractState::entered, this, [this] { reset_kinetic_interval_timer(); });
    auto* finished = d->named<QFinalState>("kinetic-finished", kinetic);
    kinetic->setInitialState(make_kinetic_states(kinetic, finished, make_chain));
    connect(kinetic, &QState::finished, this, [this] { clear_sub_steps(); });
}

void KineticPlateWorkflow::ensure_kinetic_start_time()
{
    if (!d->start)
        d->start = time_point_of(d->clock());
}

KineticPlateWorkflow::TimePoint KineticPlateWorkflow::current_kinetic_scheduled_start() const
{
    return d->current_scheduled_start;
}

void KineticPlateWorkflow::reset_kinetic_interval_timer() { d->reset_interval_timer(); }

data::protocol::BaseProtocol const* KineticPlateWorkflow::base_protocol() const { return d->protocol.get(); }

void KineticPlateWorkflow::show_kinetic_plan()
{
    set_progress(0.0F);
    set_timer_infinite(d->infinite);
    set_timer_start_time({});
    set_timer_end_time({});
    set_sub_timer_start_time({});
    set_sub_timer_end_time({});
    set_sub_timer_total_seconds(static_cast<qulonglong>(d->interval));
    set_timer_total_seconds(static_cast<qulonglong>(d->duration.value_or(0)));
}

void KineticPlateWorkflow::make_kinetic_await_plate(QState* await_plate)
{
    connect(await_plate, &QState::entered, this, [this, await_plate] {
        set_needs_confirmation(!automatic_measurement());
        set_kinetic_startable(true);
        set_next_step_available(false);
        post_slot_status_if_current(await_plate, osr::devices::SlotStatus::Occupied);
    });
    connect(await_plate, &QState::exited, this, [this] { set_kinetic_startable(false); });
}

} // namespace readout

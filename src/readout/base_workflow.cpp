/*
 * Turns what the reader reports, the step timer and the user's actions into input for one state
 * machine, and holds the values the view shows of the run. Reader signals become posted events,
 * which are dropped unless the machine runs; user actions and the timer's end go out as signals of
 * the shared signal helper. The protected setters carry the answer back to the view, nearly all of
 * them signalling only real changes. Destruction ends a run that is still going as aborted and
 * cuts the reader off before the private part goes.
 */
#include "readout/base_workflow.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/editing/steps_model.h"
#include "devices/device.h"
#include "readout/detail/readout_log.h"
#include "readout/detail/base_workflow_p.h"
#include "utility/device_transition_event.h"

#include <QAbstractState>
#include <QState>

#include <algorithm>
#include <stdexcept>

namespace readout {

namespace detail {

namespace {

// Throws instead of returning null, so callers may use the result unchecked.
std::shared_ptr<data::protocol::BaseProtocol> protocol_of(data::assay::BaseAssay const& assay)
{
    auto protocol = assay.protocol_base();
    if (!protocol)
        throw std::runtime_error("The assay's protocol is empty or has an unexpected protocol type.");
    return protocol;
}

} // namespace

// The steps model reads the member through `this->assay`, because the parameter of the same name
// has been moved from by then. That needs the member `assay` to be declared before `steps_model`.
BaseWorkflowPrivate::BaseWorkflowPrivate(BaseWorkflow* workflow, osr::devices::Device& device,
                                         std::shared_ptr<data::assay::BaseAssay> assay)
    : workflow(workflow)
    , device(&device)
    , assay(std::move(assay))
    , steps_model(std::make_unique<data::protocol::editing::StepsModel>(
          std::shared_ptr<data::protocol::BaseProtocol const>(protocol_of(*this->assay))))
    , timer(new QTimer(workflow))
{
    timer->setObjectName(QStringLiteral("step timer"));
    timer->setSingleShot(true);
    // A shot is capped at 24 hours, so its end need not be the step's. A 30-hour step fires after
    // 24 hours, is armed again for the remaining 6 and only then reports that it elapsed. Without
    // a valid end time the first shot's end counts.
    QObject::connect(timer, &QTimer::timeout, workflow, [this] {
        if (timer_end_time.isValid() && QDateTime::currentDateTimeUtc() < timer_end_time)
            start_timer_towards_end();
        else
            Q_EMIT signal_helper.step_timer_elapsed();
    });
}

void BaseWorkflowPrivate::start_timer_towards_end()
{
    // Well inside QTimer's int milliseconds, whose remaining time overflows near the limit.
    constexpr qint64 longest_shot_ms = 24LL * 3600 * 1000;
    auto const left = QDateTime::currentDateTimeUtc().msecsTo(timer_end_time);
    // An end already passed gives a negative span, raised to 0 so that the timer fires on the next
    // pass of the event loop. Clamping comes before the cast: 30 days are 2,592,000,000 ms, too
    // many for an int, while the cap of 86,400,000 fits.
    timer->start(static_cast<int>(std::clamp<qint64>(left, 0, longest_shot_ms)));
}

BaseWorkflowPrivate::~BaseWorkflowPrivate() = default;

std::shared_ptr<data::protocol::BaseProtocol> BaseWorkflowPrivate::protocol() const
{
    return protocol_of(*assay);
}

void BaseWorkflowPrivate::post(int type, int feature, QVariant const& value)
{
    // Covers the time before the machine is built or started and after it has finished, when
    // QStateMachine would refuse the event with a warning.
    if (!machine || !machine->isRunning())
        return;
    // Has to be on the heap: the machine takes ownership of a posted event and deletes it.
    machine->postEvent(new utility::DeviceTransitionEvent(static_cast<utility::DeviceTransitionEvent::Type>(type),
                                                          static_cast<osr::devices::Device::DeviceFeature>(feature), value));
}

void BaseWorkflowPrivate::create_device_connections()
{
    // Runs before the connections exist, so signals the reader emits during this call are not
    // taken for events of the run. It is a pure virtual, so this method must not be reached from
    // the base constructor. The reader may be gone afterwards, hence the check that follows.
    workflow->set_initial_device_configuration();
    if (!device)
        return;
    using osr::devices::Device;
    using Event = utility::DeviceTransitionEvent;
    auto* reader = device.data();
    device_connections = {
        QObject::connect(reader, &Device::descriptorChanged, workflow,
                         [this](Device::DeviceFeature feature) {
                             // The signal names only the feature, so the event carries the
                             // descriptor as it reads at this moment.
                             if (device)
                                 post(Event::DescriptorChanged, feature, device->descriptor(feature));
                         }),
        QObject::connect(reader, &Device::transientValue, workflow,
                         [this](Device::DeviceFeature feature, QVariant const& value) {
                             post(Event::TransientValue, feature, value);
                         }),
        QObject::connect(reader, &Device::executed, workflow,
                         [this](Device::DeviceFeature feature, bool ok, QVariant const& value) {
                             // Success and failure pass the same filter; an answer the workflow
                             // refuses leaves no event at all, not even a failed one.
                             if (workflow->takes_execution_answer(feature, ok))
                                 post(ok ? Event::Executed : Event::Failed, feature, value);
                         }),
        QObject::connect(reader, &Device::errorChanged, workflow,
                         [this] {
                             // A change back to code 0 is an error that cleared, and must not fail
                             // the step.
                             if (device && device->errorCode() != 0)
                                 post(Event::Failed, 0, {});
                         }),
        // A reader that goes away fails the step it was in; nothing calls it afterwards.
        QObject::connect(reader, &QObject::destroyed, workflow, [this] { post(Event::Failed, 0, {}); }),
    };
}

} // namespace detail

BaseWorkflow::BaseWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::BaseAssay> assay)
    : d(std::make_unique<detail::BaseWorkflowPrivate>(this, device, std::move(assay)))
{
}

// The order counts: the reader is told to stop while it can still be reached, then its connections
// go, then the timer and the machine, all while the private part is whole.
BaseWorkflow::~BaseWorkflow()
{
    if (d->device && d->device->isOpen())
        d->device->clearFeatureErrors();
    // A run that already reached its final state is not running any more and keeps the workflow
    // state it has.
    if (d->machine && d->machine->isRunning()) {
        d->assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Aborted);
        if (d->device)
            d->device->stopOperations();
    }
    // These lambdas capture the private part, which dies before the QObject base would drop the
    // connections itself. Left connected, a late reader signal would reach freed memory.
    for (auto const& connection : std::as_const(d->device_connections))
        disconnect(connection);
    d->timer->stop();
    d->machine.reset();
}

data::protocol::editing::StepsModel const* BaseWorkflow::steps_model_ptr() const { return d->steps_model.get(); }
int BaseWorkflow::step() const { return d->step; }
int BaseWorkflow::current_sub_step() const { return d->current_sub_step; }
QStringList BaseWorkflow::sub_steps() const { return d->sub_steps; }
int BaseWorkflow::sub_step_count() const { return static_cast<int>(d->sub_steps.size()); }
QString BaseWorkflow::current_sub_step_description() const { return d->current_sub_step_description; }
// Depends on two fields, so a change of either has to signal this property; set_error() does its
// share.
bool BaseWorkflow::next_step_available() const { return d->next_step_available && !d->error; }
float BaseWorkflow::progress() const { return d->progress; }
bool BaseWorkflow::readout_with_progress() const { return d->readout_with_progress; }
bool BaseWorkflow::needs_confirmation() const { return d->needs_confirmation; }
// Hands out no ownership: the pointer is good only while a shared pointer to the assay, such as
// the workflow's own, is alive.
data::assay::BaseAssay* BaseWorkflow::assay_ptr() const { return d->assay.get(); }
QDateTime BaseWorkflow::timer_end_time() const { return d->timer_end_time; }
QDateTime BaseWorkflow::timer_start_time() const { return d->timer_start_time; }
qulonglong BaseWorkflow::timer_total_seconds() const { return d->timer_total_seconds; }
bool BaseWorkflow::timer_infinite() const { return d->timer_infinite; }
QDateTime BaseWorkflow::sub_timer_end_time() const { return d->sub_timer_end_time; }
QDateTime BaseWorkflow::sub_timer_start_time() const { return d->sub_timer_start_time; }
qulonglong BaseWorkflow::sub_timer_total_seconds() const { return d->sub_timer_total_seconds; }
bool BaseWorkflow::is_kinetic() const { return d->assay->is_kinetic(); }
bool BaseWorkflow::is_kinetic_startable() const { return d->kinetic_startable; }
bool BaseWorkflow::error() const { return d->error; }
QString BaseWorkflow::error_title() const { return d->error_title; }
QString BaseWorkflow::error_description() const { return d->error_description; }
bool BaseWorkflow::error_recoverable() const { return d->error_recoverable; }
bool BaseWorkflow::skip_measurements() const { return d->skip_measurements; }

QStringList BaseWorkflow::active_state_names() const
{
    QStringList names;
    if (!d->machine)
        return names;
    for (auto const* state : d->machine->configuration())
        if (!state->objectName().isEmpty())
            names.append(state->objectName());
    // The machine's configuration is a set without a fixed order; sorting makes the list
    // comparable between calls.
    names.sort();
    return names;
}

bool BaseWorkflow::is_running() const { return d->machine && d->machine->isRunning(); }

// This and the three actions below only emit. A transition listening for the signal acts if its
// source state is active; otherwise the action has no effect on the machine.
void BaseWorkflow::retry() { Q_EMIT d->signal_helper.retry(); }
void BaseWorkflow::next_step() { Q_EMIT d->signal_helper.next_step(); }
void BaseWorkflow::confirm() { Q_EMIT d->signal_helper.confirm(); }
void BaseWorkflow::measure() { Q_EMIT d->signal_helper.measure(); }
void BaseWorkflow::run_infinitly() { set_timer_infinite(true); }

void BaseWorkflow::set_skip_measurements(bool enabled)
{
    if (d->skip_measurements == enabled)
        return;
    detail::app_log()->info("{} measurements in current workflow", enabled ? "Pausing" : "Continuing");
    // Stored and announced only: the machine gets no event, so code that takes readings has to ask
    // for the flag.
    d->skip_measurements = enabled;
    Q_EMIT skip_measurements_changed();
}

// By default a reader that works again has the same effect as the user's retry.
void BaseWorkflow::handle_feature_reavailability() { Q_EMIT d->signal_helper.retry(); }
bool BaseWorkflow::error_is_retryable() const { return true; }
bool BaseWorkflow::takes_execution_answer(int /*feature*/, bool /*ok*/)
{
    return true;
}
void BaseWorkflow::prepare_workflow_build() {}

osr::devices::Device* BaseWorkflow::device() const { return d->device.data(); }
data::assay::BaseAssay& BaseWorkflow::base_assay() { return *d->assay; }
data::assay::BaseAssay const& BaseWorkflow::base_assay() const { return *d->assay; }
// Constness ends at the pointer `d`, so even a const workflow gives out a helper that can emit.
QObject* BaseWorkflow::signal_helper() const { return &d->signal_helper; }
detail::BaseSignalHelper& BaseWorkflow::helper() const { return d->signal_helper; }

namespace {

// Stores a changed value and emits its notify signal.
template<class T, class Signal>
void assign(BaseWorkflow* workflow, T& field, T const& value, Signal signal)
{
    if (field == value)
        return;
    // Written before the signal, so a slot that reads the property back gets the new value.
    field = value;
    Q_EMIT(workflow->*signal)();
}

} // namespace

void BaseWorkflow::set_step(int step) { assign(this, d->step, step, &BaseWorkflow::step_changed); }
void BaseWorkflow::set_current_sub_step(int sub_step)
{
    assign(this, d->current_sub_step, sub_step, &BaseWorkflow::current_sub_step_changed);
}

void BaseWorkflow::set_sub_steps(QList<QString> const& sub_steps)
{
    if (d->sub_steps == sub_steps)
        return;
    // Must be taken before the old list is overwritten. Replacing two sub steps by two others
    // signals the list alone; replacing them by three signals the count as well.
    auto const resized = d->sub_steps.size() != sub_steps.size();
    d->sub_steps = sub_steps;
    Q_EMIT sub_steps_changed();
    if (resized)
        Q_EMIT sub_step_count_changed();
}

void BaseWorkflow::clear_sub_steps()
{
    // With no sub steps nothing is touched, so the index and the description also stay as they
    // are.
    if (d->sub_steps.isEmpty())
        return;
    // The index and the text are reset before the list is emptied, so no listener finds an index
    // that points past its end.
    set_current_sub_step(-1);
    set_current_sub_step_description({});
    d->sub_steps.clear();
    Q_EMIT sub_steps_changed();
    Q_EMIT sub_step_count_changed();
}

void BaseWorkflow::set_current_sub_step_description(QString const& description)
{
    assign(this, d->current_sub_step_description, description, &BaseWorkflow::current_sub_step_description_changed);
}
void BaseWorkflow::set_next_step_available(bool available)
{
    // Stored during an error too, although next_step_available() then keeps answering false; the
    // value shows once the error is cleared.
    assign(this, d->next_step_available, available, &BaseWorkflow::next_step_available_changed);
}
void BaseWorkflow::set_progress(float progress) { assign(this, d->progress, progress, &BaseWorkflow::progress_changed); }
void BaseWorkflow::set_readout_with_progress(bool with_progress)
{
    assign(this, d->readout_with_progress, with_progress, &BaseWorkflow::readout_with_progress_changed);
}
void BaseWorkflow::set_needs_confirmation(bool needs)
{
    assign(this, d->needs_confirmation, needs, &BaseWorkflow::needs_confirmation_changed);
}
void BaseWorkflow::set_timer_end_time(QDateTime const& time)
{
    assign(this, d->timer_end_time, time, &BaseWorkflow::timer_end_time_changed);
}
void BaseWorkflow::set_timer_start_time(QDateTime const& time)
{
    assign(this, d->timer_start_time, time, &BaseWorkflow::timer_start_time_changed);
}
void BaseWorkflow::set_timer_total_seconds(qulonglong seconds)
{
    assign(this, d->timer_total_seconds, seconds, &BaseWorkflow::timer_total_seconds_changed);
}

void BaseWorkflow::set_timer_infinite(bool infinite)
{
    d->timer_infinite = infinite;
    if (!infinite)
        return;
    // The infinite flag is already set when the end time signals its change, so a listener to
    // either signal finds both values up to date.
    set_timer_end_time({});
    Q_EMIT timer_infinite_changed();
}

void BaseWorkflow::set_sub_timer_end_time(QDateTime const& time)
{
    assign(this, d->sub_timer_end_time, time, &BaseWorkflow::sub_timer_end_time_changed);
}
void BaseWorkflow::set_sub_timer_start_time(QDateTime const& time)
{
    assign(this, d->sub_timer_start_time, time, &BaseWorkflow::sub_timer_start_time_changed);
}
void BaseWorkflow::set_sub_timer_total_seconds(qulonglong seconds)
{
    assign(this, d->sub_timer_total_seconds, seconds, &BaseWorkflow::sub_timer_total_seconds_changed);
}
void BaseWorkflow::set_kinetic_startable(bool startable)
{
    assign(this, d->kinetic_startable, startable, &BaseWorkflow::is_kinetic_startable_changed);
}

void BaseWorkflow::set_error(bool error)
{
    if (d->error == error)
        return;
    d->error = error;
    Q_EMIT error_changed();
    // With the stored flag true, next_step_available() flips whenever the error does: entering an
    // error turns it false, leaving turns it true. With the flag false it stays false, and there
    // is nothing to signal.
    if (d->next_step_available)
        Q_EMIT next_step_available_changed();
}

void BaseWorkflow::set_error_title(QString const& title)
{
    assign(this, d->error_title, title, &BaseWorkflow::error_title_changed);
}
void BaseWorkflow::set_error_description(QString const& description)
{
    assign(this, d->error_description, description, &BaseWorkflow::error_description_changed);
}
void BaseWorkflow::set_error_recoverable(bool recoverable)
{
    assign(this, d->error_recoverable, recoverable, &BaseWorkflow::error_recoverable_changed);
}

void BaseWorkflow::add_set_next_available_on_enter(QAbstractState* state, bool available)
{
    // `available` is copied now and applied on every entry; `this` as the context ends the
    // connection together with the workflow.
    connect(state, &QAbstractState::entered, this, [this, available] { set_next_step_available(available); });
}

void BaseWorkflow::fail_reading(QString const& why)
{
    detail::app_log()->error("A reading could not be taken: {}", why.toStdString());
    // Dropped by post() when the machine is not running; the log line is then the only trace of
    // the failed reading.
    d->post(utility::DeviceTransitionEvent::Failed, 0, {});
}

namespace detail {
// Connects nothing, so the calls to it leave the states as they are.
void add_state_debugger(QAbstractState* /*state*/) {}
} // namespace detail

} // namespace readout

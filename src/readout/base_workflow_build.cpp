/*
 * Turns a protocol's stored steps into one running Qt state machine and writes the run's metadata.
 * create_workflow takes a copy of the step list apart from the front: neighbouring custom steps
 * become a linked chain, while timer and readout steps go to make_default_timer_step and
 * make_default_readout_step. The resulting blocks are joined through their finished signals, and
 * the last one leads to the final state. Only then does the machine move into d, get its device
 * connections and start. While it runs, user actions and timer ends reach the states as signals of
 * d->signal_helper.
 */
#include "readout/base_workflow.h"

#include "data/protocol/base_protocol.h"
#include "devices/device.h"
#include "devices/slot_status.h"
#include "foundation/util/timepoint.h"
#include "readout/detail/base_workflow_p.h"
#include "readout/detail/readout_log.h"
#include "readout/workflow_build_context.h"
#include "utility/device_transition_event.h"

#include <QCoreApplication>
#include <QFinalState>
#include <QState>
#include <QStateMachine>

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace readout {

namespace {

using Steps = osr::foundation::data::module::v1::WorkflowSteps;

bool is_readout(Steps::Step const& step) { return std::holds_alternative<Steps::Readout>(step.as_variant()); }

void chain(QState* from, QAbstractState* to)
{
    // A null end adds no link, so create_workflow can pass the ends of an empty chain unchecked.
    // finished is emitted when a direct QFinalState child of from is entered, so from needs such a
    // child to be left this way.
    if (from && to)
        from->addTransition(from, &QState::finished, to);
}

} // namespace

namespace detail {

void BaseWorkflowPrivate::write_meta_data()
{
    // The QPointer is null once the reader is destroyed. The entries are still written then, with
    // empty parts: device-type becomes " ()".
    auto* reader = device.data();
    auto const text = [reader](osr::devices::Device::DeviceFeature feature) {
        return reader ? reader->descriptor(feature).toString().toStdString() : std::string{};
    };
    assay->add_info_meta_data({
        {"device-type", fmt::format("{} ({})", reader ? reader->name().toStdString() : std::string{},
                                    text(osr::devices::Device::DF_DeviceType))},
        {"device-serial-number", reader ? reader->serial().toStdString() : std::string{}},
        {"csv-export-meta-configuration", workflow->meta_device_configuration().toStdString()},
    });
    assay->populate_protocol_meta();
    assay->add_internal_meta_data({
        {"app-version", QCoreApplication::applicationVersion().toStdString()},
        {"device-firmware-version", text(osr::devices::Device::DF_FirmwareVersion)},
    });
}

} // namespace detail

// Stands in for workflows that have no timer steps of their own. The exception leaves
// create_workflow before the machine is stored in d, so the half-built machine is freed by its
// local unique_ptr.
BaseWorkflow::StepStates BaseWorkflow::make_default_timer_step(Timer const& /*timer*/, WorkflowBuildContext& /*context*/)
{
    detail::app_log()->error("Found timer step where no timer step was expected, while constructing the state machine.");
    throw std::runtime_error("Timer step is not supported by this workflow.");
}

void BaseWorkflow::create_workflow()
{
    prepare_workflow_build();
    auto const protocol = d->protocol();
    auto const& stored = protocol->workflow_steps();
    // A copy to consume from the front; the protocol keeps its steps. Readouts are counted before
    // the first one is taken off.
    std::list<Step> steps(stored.begin(), stored.end());
    auto const readout_count = static_cast<std::size_t>(std::ranges::count_if(steps, is_readout));

    auto machine = std::make_unique<QStateMachine>();
    auto* final_state = new QFinalState(machine.get());
    connect(machine.get(), &QStateMachine::finished, this,
            [this] { d->assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Finished); });

    auto const leading = make_custom_chain_and_take_steps(steps, machine.get(), 0);
    if (leading.first)
        machine->setInitialState(leading.first);
    std::size_t step_index = leading.count;
    std::size_t readout_index = 0;
    QState* previous_exit = leading.last;

    while (!steps.empty()) {
        // With two readouts, index 0 gives first_readout true and last_readout false (1 >= 2), and
        // index 1 gives the reverse (2 >= 2). A timer step sees the flags of the readout that
        // follows it; after the last readout, last_readout stays true.
        WorkflowBuildContext context{
            .machine = machine.get(),
            .final_state = final_state,
            .step_index = step_index,
            .readout_index = readout_index,
            .readout_count = readout_count,
            .first_readout = readout_index == 0,
            .last_readout = readout_index + 1 >= readout_count,
        };
        StepStates states;
        auto const& front = steps.front().as_variant();
        if (auto const* timer = std::get_if<Steps::Timer>(&front)) {
            states = make_default_timer_step(*timer, context);
        } else if (auto const* readout = std::get_if<Steps::Readout>(&front)) {
            states = make_default_readout_step(*readout, context);
            ++readout_index;
        } else {
            detail::app_log()->error("Unexpected workflow step while constructing the state machine.");
            throw std::runtime_error(fmt::format("Unexpected workflow step at index {}", step_index));
        }
        // Must wait until the states are built: timer and readout point into the front step and
        // dangle once it is popped.
        steps.pop_front();
        auto [entry, exit] = states;
        // The first state built becomes the machine's initial state; later ones are linked from
        // the exit of the block before them.
        if (entry) {
            if (!machine->initialState())
                machine->setInitialState(entry);
            else
                chain(previous_exit, entry);
        }
        auto const customs = make_custom_chain_and_take_steps(steps, machine.get(), step_index + 1);
        if (customs.first) {
            if (!machine->initialState())
                machine->setInitialState(customs.first);
            else
                chain(exit, customs.first);
        }
        previous_exit = customs.first ? customs.last : exit;
        // Counts the step just built plus the customs behind it. For readout, custom, custom,
        // timer, the readout has index 0, the customs 1 and 2, and the timer gets 0 + 2 + 1 = 3.
        step_index += customs.count + 1;
    }
    chain(previous_exit, final_state);

    d->machine = std::move(machine);
    d->create_device_connections();
    d->write_meta_data();
    // Connected after the handler that marks the assay Finished, and Qt calls slots in connection
    // order, so the reader is reset after that.
    connect(d->machine.get(), &QStateMachine::finished, this, [this] { reset_device_configuration(); });
    // start() only schedules the entry into the initial state for the event loop, so the assay is
    // set to Running before the first entered handler runs.
    d->machine->start();
    d->assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Running);
}

// Takes custom steps off the front until another kind of step or the end of the list, and leaves
// that other step for the caller. With no custom step in front, first and last stay null and count
// is 0.
BaseWorkflow::CustomChain BaseWorkflow::make_custom_chain_and_take_steps(std::list<Step>& steps, QStateMachine* machine,
                                                                         std::size_t first_index)
{
    CustomChain chain_of_customs;
    while (!steps.empty()) {
        auto const* custom = std::get_if<Steps::Custom>(&steps.front().as_variant());
        if (!custom)
            break;
        QState* state = nullptr;
        if (custom->wait_time_enabled) {
            state = make_timer_step(std::chrono::seconds(custom->wait_time_seconds));
        } else {
            state = new QState(machine);
            auto* instruction = new QState(state);
            instruction->setObjectName(QStringLiteral("Show instruction"));
            detail::add_state_debugger(instruction);
            state->setInitialState(instruction);
            // Entering this final child makes the custom step emit finished, which chain() uses to
            // move on.
            instruction->addTransition(&d->signal_helper, &detail::BaseSignalHelper::next_step, new QFinalState(state));
        }
        // make_timer_step returns a state without a parent, while the instruction state was
        // created inside the machine already.
        if (!state->machine())
            machine->addState(state);
        auto const index = static_cast<int>(first_index + chain_of_customs.count);
        // The name has to be set before the error state is made, which derives its own from it, as
        // in "custom step 0-error".
        state->setObjectName(QStringLiteral("custom step %0").arg(index));
        detail::add_state_debugger(state);
        machine->addState(make_error_state_for(state, "device-error", true));
        // Entering the step again after a retry sets the step index again too.
        connect(state, &QState::entered, this, [this, index] { set_step(index); });
        add_set_next_available_on_enter(state->initialState(), true);
        chain(chain_of_customs.last, state);
        if (!chain_of_customs.first)
            chain_of_customs.first = state;
        chain_of_customs.last = state;
        ++chain_of_customs.count;
        steps.pop_front();
    }
    return chain_of_customs;
}

// Builds a wait that ends when the time is up or the user moves on. The state has no parent, so
// the caller must add it to a machine, which then owns it.
QState* BaseWorkflow::make_timer_step(std::chrono::seconds duration)
{
    auto* timer_state = new QState;
    auto* waiting = new QState(timer_state);
    waiting->setObjectName(QStringLiteral("waiting for timer end"));
    detail::add_state_debugger(waiting);
    timer_state->setInitialState(waiting);
    auto* done = new QFinalState(timer_state);
    waiting->addTransition(&d->signal_helper, &detail::BaseSignalHelper::step_timer_elapsed, done);
    waiting->addTransition(&d->signal_helper, &detail::BaseSignalHelper::next_step, done);

    connect(waiting, &QState::entered, this, [this, duration] {
        auto const now = QDateTime::currentDateTimeUtc();
        // A valid end time means that this wait began earlier and is being resumed, as after an
        // error. Time spent in the error state counts: a 600 s wait begun at 12:00 still ends at
        // 12:10 when resumed at 12:06, and is left at once when resumed at 12:11.
        if (d->timer_end_time.isValid()) {
            if (d->timer->isActive())
                return;
            if (d->timer_end_time < now) {
                Q_EMIT d->signal_helper.next_step();
                return;
            }
        } else {
            set_timer_total_seconds(static_cast<qulonglong>(duration.count()));
            set_timer_start_time(now);
            set_timer_end_time(now.addMSecs(duration.count() * 1000));
        }
        d->start_timer_towards_end();
        set_next_step_available(true);
    });
    // Reached on both ways out, so a skipped wait does not leave its timer running. Clearing the
    // end time lets the next timer step begin a fresh wait; an error bypasses this state and so
    // keeps the times for the resume.
    connect(done, &QState::entered, this, [this] {
        d->timer->stop();
        set_progress(1.0F);
        set_timer_end_time({});
        set_timer_start_time({});
    });
    return timer_state;
}

void BaseWorkflow::write_start_time_once()
{
    // The flag is set only when the time is written, so a call made during a reader error leaves
    // the entry to a later call.
    if (d->start_time_written || !d->device || d->device->errorCode() != 0)
        return;
    d->start_time_written = true;
    d->assay->add_info_meta_data(
        {{"measurements-start-time",
          osr::foundation::util::to_local_date_time_string(std::chrono::system_clock::now()).toStdString()}});
}

void BaseWorkflow::write_end_time()
{
    // No flag guards this one: each call with an error-free reader adds the current time again.
    if (!d->device || d->device->errorCode() != 0)
        return;
    d->assay->add_info_meta_data(
        {{"measurements-end-time",
          osr::foundation::util::to_local_date_time_string(std::chrono::system_clock::now()).toStdString()}});
}

// Replays a slot status the reader already has as if it had just changed, since a state waiting
// for the change would otherwise miss it. Returns true only when the event was posted; the state
// must already belong to a machine.
bool BaseWorkflow::post_slot_status_if_current(QState* state, osr::devices::SlotStatus status)
{
    using osr::devices::Device;
    auto const* reader = device();
    if (!state->machine() || !reader || !reader->hasFeature(Device::DF_SlotStatus))
        return false;
    auto const value = reader->descriptor(Device::DF_SlotStatus);
    // The type check comes first because value() yields a default status for a foreign type, which
    // could equal the one asked for.
    if (!value.canConvert<osr::devices::SlotStatus>() || value.value<osr::devices::SlotStatus>() != status)
        return false;
    // The machine takes ownership of the posted event.
    state->machine()->postEvent(new utility::DeviceTransitionEvent(utility::DeviceTransitionEvent::DescriptorChanged,
                                                                   Device::DF_SlotStatus, QVariant::fromValue(status)));
    return true;
}

} // namespace readout

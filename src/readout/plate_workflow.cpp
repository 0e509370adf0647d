/*
 * Supplies the state-machine parts from which plate workflows are built. In a link chain, entering
 * a state configures the reader and executes the feature; the answer delivers the reading and
 * moves the machine to the next link. Each such execution gets a ticket, and
 * takes_execution_answer() compares the oldest outstanding ticket with the one the active link
 * awaits, which keeps late answers away from the wrong state. Separate hooks tie the plate warning
 * to states being entered or finished, and the reader's action requests are held until the user
 * confirms.
 */
#include "readout/plate_workflow.h"

#include "data/assay/plate_assay.h"
#include "readout/detail/base_signal_helper.h"
#include "readout/detail/readout_log.h"
#include "readout/workflow_build_context.h"
#include "utility/device_transition.h"
#include "readout/plate_warning_service.h"

#include <QMetaEnum>
#include <QState>
#include <QStateMachine>

#include <cstdint>
#include <deque>
#include <map>

namespace readout {

namespace detail {

class PlateWorkflowPrivate {
public:
    PlateWorkflowPrivate(std::shared_ptr<data::assay::BaseAssay> assay,
                         std::shared_ptr<readout::PlateWarningService> service)
        : assay(std::dynamic_pointer_cast<data::assay::PlateAssay>(std::move(assay)))
        , service(std::move(service))
    {
        // Checks the member, since the parameter of the same name has been moved from; the cast
        // gives null for an assay of another kind.
        if (!this->assay)
            throw std::invalid_argument("A plate workflow needs a plate assay.");
    }

    std::shared_ptr<data::assay::PlateAssay> assay;
    std::shared_ptr<readout::PlateWarningService> service;
    // The id of the action request that awaits the user's confirmation; negative means none.
    int pending_action = -1;
    // The executions of chain links not answered yet, per feature, in the order the reader
    // answers them, and the one the active link waits for.
    std::map<int, std::deque<std::uint64_t>> outstanding;
    std::map<int, std::uint64_t> awaited;
    std::uint64_t last_ticket = 0;
    // Per readout step: how many endpoint readings there were when it first measured.
    std::map<std::size_t, std::size_t> endpoint_step_start;
};

} // namespace detail

using osr::devices::Device;
using utility::DeviceTransition;
using utility::DeviceTransitionEvent;

PlateWorkflow::PlateWorkflow(Device& device, std::shared_ptr<data::assay::BaseAssay> assay,
                             std::shared_ptr<readout::PlateWarningService> service)
    : BaseWorkflow(device, assay)
    , d(std::make_unique<detail::PlateWorkflowPrivate>(std::move(assay), std::move(service)))
{
}

PlateWorkflow::~PlateWorkflow()
{
    // Confirming resets the id to -1, so only an unanswered request is aborted.
    if (auto* reader = device(); reader && d->pending_action >= 0)
        reader->abortAction(d->pending_action);
}

std::shared_ptr<readout::PlateWarningService> const& PlateWorkflow::plate_warning_service() const { return d->service; }
data::assay::PlateAssay* PlateWorkflow::plate_assay() { return d->assay.get(); }
data::assay::PlateAssay const* PlateWorkflow::plate_assay() const { return d->assay.get(); }

void PlateWorkflow::hook_plate_warning_on_measuring_started(QState* state)
{
    if (!state || !d->service)
        return;
    connect(state, &QState::entered, this, [this, service = d->service] {
        if (auto* reader = device())
            service->on_readout_started(*reader);
    });
}

void PlateWorkflow::hook_plate_warning_on_readout_finished(QState* state)
{
    if (!state || !d->service)
        return;
    // QState::finished is emitted when a final child is entered, so leaving the state through an
    // error does not start the watch.
    connect(state, &QState::finished, this, [this, service = d->service] {
        if (auto* reader = device())
            service->on_readout_finished(*reader);
    });
}

void PlateWorkflow::hook_plate_warning_on_measuring(QState* state)
{
    hook_plate_warning_on_measuring_started(state);
    hook_plate_warning_on_readout_finished(state);
}

// The watch starts when the whole kinetic state finishes, not when one of its measuring states
// does, while entering either measuring state withdraws the warning.
void PlateWorkflow::hook_plate_warning_on_kinetic(QState* kinetic, QState* initial_measuring, QState* repeated_measuring)
{
    hook_plate_warning_on_readout_finished(kinetic);
    hook_plate_warning_on_measuring_started(initial_measuring);
    hook_plate_warning_on_measuring_started(repeated_measuring);
}

QString PlateWorkflow::feature_key(Feature feature)
{
    auto const* key = QMetaEnum::fromType<Feature>().valueToKey(feature);
    return key ? QString::fromLatin1(key) : QString();
}

QState* PlateWorkflow::make_link_chain(Feature feature, QState* parent, QAbstractState* done,
                                       std::vector<ChainLink> links)
{
    if (links.empty()) {
        parent->setInitialState(done);
        return nullptr;
    }
    auto* chain = new QState(parent);
    chain->setObjectName(feature_key(feature));
    readout::detail::add_state_debugger(chain);
    parent->setInitialState(chain);

    QState* previous = nullptr;
    DeviceTransition* previous_answer = nullptr;
    for (auto& link : links) {
        auto* state = new QState(chain);
        state->setObjectName(link.name);
        readout::detail::add_state_debugger(state);
        // An answer's target is the next link's state, which does not exist until the next round,
        // so each round wires the answer of the one before. The last answer is wired to done after
        // the loop.
        if (!previous)
            chain->setInitialState(state);
        else
            previous_answer->setTargetState(state);

        connect(state, &QState::entered, this, [this, feature, configure = link.configure] {
            auto* reader = device();
            if (!reader)
                return;
            if (configure)
                configure();
            reader->execute(feature);
            // Ticket numbers are shared by all features and not reused: a link entered again after
            // an error awaits a new number while the old one stays queued.
            d->outstanding[feature].push_back(++d->last_ticket);
            d->awaited[feature] = d->last_ticket;
        });
        // Only the awaited mark goes; the ticket stays outstanding so that a late answer can be
        // matched and dropped. The machine exits a state before entering the next, so the next
        // link's mark is not erased.
        connect(state, &QState::exited, this, [this, feature] { d->awaited.erase(feature); });

        auto holds = link.holds_reading;
        auto* answer = new DeviceTransition(
            feature, DeviceTransitionEvent::Executed, [holds](QVariant const& value) { return !holds || holds(value); },
            [on_result = link.on_result](QVariant const& value) {
                if (on_result)
                    on_result(value);
            });
        state->addTransition(answer);
        if (holds) {
            // Still an answer of this link, but without its reading: a failed reading, never an
            // empty plate recorded as success.
            auto* unusable = new DeviceTransition(
                feature, DeviceTransitionEvent::Executed, [holds](QVariant const& value) { return !holds(value); },
                [this, name = link.name](QVariant const&) {
                    fail_reading(QStringLiteral("the reader's answer holds no reading for %1").arg(name));
                });
            // Its condition is the exact opposite of the first transition's, so an answer fits
            // just one of the two. It is given no target here; fail_reading() handles what
            // follows.
            state->addTransition(unusable);
        }
        if (link.on_transient) {
            auto* transient = new DeviceTransition(feature, DeviceTransitionEvent::TransientValue,
                                                   [on_transient = link.on_transient](QVariant const& value) {
                                                       on_transient(value);
                                                   });
            // Not given a target here: a targetless transition runs its action without leaving the
            // state, so intermediate values do not execute the feature again.
            state->addTransition(transient);
        }
        previous = state;
        previous_answer = answer;
    }
    previous_answer->setTargetState(done);
    return chain;
}

QState* PlateWorkflow::make_invalid_configuration_state(WorkflowBuildContext const& context, char const* title_id,
                                                       char const* mitigation_id)
{
    auto* state = new QState(context.machine);
    state->setObjectName(QStringLiteral("invalid configuration"));
    readout::detail::add_state_debugger(state);
    // The step is copied because the context may be gone on entry. The two ids stay bare pointers,
    // so they must outlive the state, as string literals do.
    connect(state, &QState::entered, this, [this, step = static_cast<int>(context.step_index), title_id, mitigation_id] {
        set_step(step);
        set_error_title(qtTrId(title_id));
        set_error_description(qtTrId(mitigation_id));
        set_error_recoverable(false);
        // Raised last, when the title, description and recoverable flag are already in place.
        set_error(true);
    });
    return state;
}

std::vector<QState*> PlateWorkflow::make_step_states(WorkflowBuildContext const& context,
                                                     std::vector<std::pair<char const*, bool>> const& names_and_resumed)
{
    std::vector<QState*> states;
    for (auto const& [name, resumed] : names_and_resumed) {
        auto* state = new QState(context.machine);
        state->setObjectName(QString::fromLatin1(name));
        readout::detail::add_state_debugger(state);
        context.machine->addState(make_error_state_for(state, "device-error", resumed));
        states.push_back(state);
    }
    return states;
}

void PlateWorkflow::restart_endpoint_step(std::size_t readout_index)
{
    auto readings = d->assay->endpoint_measurements();
    auto const first = readout_index == 0 ? std::size_t{0} : readings.size();
    // try_emplace keeps the start recorded first. Example: step 1 first measures with 2 readings
    // stored, so 2 is recorded; an attempt adds a third and fails, and the retry cuts the list
    // from 3 back to 2. Step 0 starts at 0 and so clears everything.
    auto const start = d->endpoint_step_start.try_emplace(readout_index, first).first->second;
    if (readings.size() > start)
        readings.resize(start);
    d->assay->set_endpoint_measurements(std::move(readings));
}

// Takes no ticket, unlike a chain link: takes_execution_answer() lets the answer through when no
// link execution of the feature is outstanding.
void PlateWorkflow::execute(Feature feature)
{
    if (auto* reader = device())
        reader->execute(feature);
}

bool PlateWorkflow::takes_execution_answer(int feature, bool ok)
{
    auto const found = d->outstanding.find(feature);
    if (found == d->outstanding.end() || found->second.empty())
        return true;
    // Each answer, successful or failed, uses up the oldest ticket. Example: a link executes as
    // ticket 1 and is abandoned, and its retry executes as ticket 2. The first answer takes 1,
    // which is not the awaited 2, and is dropped; the second takes 2 and goes through.
    auto const ticket = found->second.front();
    found->second.pop_front();
    auto const awaited = d->awaited.find(feature);
    if (awaited != d->awaited.end() && awaited->second == ticket)
        return true;
    readout::detail::app_log()->info("Dropped the late {} answer of an abandoned execution of {}.",
                                     ok ? "successful" : "failed", feature_key(static_cast<Feature>(feature)).toStdString());
    return false;
}

void PlateWorkflow::setup_action_handlers()
{
    auto* reader = device();
    if (!reader)
        return;
    connect(reader, &Device::actionRequired, this, [this](int id, QString const& text) {
        d->pending_action = id;
        set_needs_confirmation(true);
        //% "Please attend to the device."
        auto const generic = qtTrId("device-action-required");
        // A text from the reader is looked up as a translation id; qtTrId() returns the id itself
        // when it finds no translation.
        set_current_sub_step_description(text.isEmpty() ? generic : qtTrId(text.toLocal8Bit().constData()));
    });
    connect(&helper(), &detail::BaseSignalHelper::confirm, this, [this] {
        if (d->pending_action < 0)
            return;
        if (auto* reader = device())
            reader->confirmAction(d->pending_action);
        // Cleared even when the reader is gone, so a second confirm does nothing and the
        // destructor has nothing to abort.
        d->pending_action = -1;
        set_needs_confirmation(false);
    });
}

} // namespace readout

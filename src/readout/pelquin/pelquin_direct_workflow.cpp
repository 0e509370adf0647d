/*
 * Builds the Qt states for single-cuvette readouts and for the timer waits between them. Each
 * readout is one compound state: the initial one takes samples until next_step arrives, later ones
 * loop through a decision state until enough rows exist. Chains are built back to front, because a
 * group is given its successor when it is made. The entry handlers set expected_count, which the
 * progress and the decision state read, so it has to be set before either of them runs.
 */
#include "readout/pelquin/pelquin_direct_workflow.h"

#include "data/assay/pelquin/pelquin_assay.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "readout/detail/base_signal_helper.h"
#include "readout/detail/readout_log.h"
#include "readout/workflow_build_context.h"

#include <QFinalState>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>

namespace readout::pelquin {

using Helper = readout::detail::BaseSignalHelper;

namespace detail {

class PelquinDirectWorkflowPrivate {
public:
    struct InputConfiguration {
        bool with_blank = false;
        bool with_standard = false;
        bool automatic = false;
    };

    explicit PelquinDirectWorkflowPrivate(PelquinDirectWorkflow* workflow) : workflow(workflow) {}

    // A protocol without analysis also ends up in this workflow, and its standard setting is then
    // ignored: a standard is measured for direct analysis alone.
    [[nodiscard]] InputConfiguration measurement_config() const
    {
        auto const protocol = workflow->assay().protocol();
        return {.with_blank = protocol->with_blank(),
                .with_standard = protocol->with_standard() && protocol->analysis() == data::protocol::Analysis::Direct,
                .automatic = protocol->automatic_measurement()};
    }

    // The divisor is one more than the expected rows, so the progress stays below 1 while rows do
    // not exceed expected_count, and a count of 0 does not divide by zero. With 3 rows expected
    // and 2 present the result is 2 / 4 = 0.5.
    void update_progress() const
    {
        auto const rows = workflow->measurement_model().rowCount();
        readout::detail::app_log()->debug("updateProgress: rowcount={}, expected={}", rows, expected_count);
        workflow->set_progress(static_cast<float>(rows) / static_cast<float>(expected_count + 1));
    }

    void add_update_progress_on_enter(QState* state) const
    {
        QObject::connect(state, &QState::entered, workflow, [this] { update_progress(); });
    }

    // The blank and standard groups before the samples, blank first; the first group and its
    // waiting state, or the samples' when there is neither.
    std::pair<QState*, QState*> make_standard_blank_chain(QState* parent, QState* next, QState* next_wait,
                                                          InputConfiguration const& config)
    {
        // Puts one group in front of the chain. next and next_wait are captured by reference and
        // move on to the new group, so the following call builds in front of that one.
        auto const add = [&](ReadoutsModel::WellLabelType type) {
            auto const group = workflow->make_wait_measure_wait_states(type, parent, next, config.automatic);
            // The step cannot be finished while a blank or standard is awaited: next_step is shown
            // as unavailable, and these groups are given no transition for it here.
            QObject::connect(group.waiting, &QState::entered, workflow, [this] {
                update_progress();
                workflow->set_next_step_available(false);
            });
            // Has to run before next is reassigned: a deletion in the following group leads back
            // to this one, where the blank or standard is measured again.
            workflow->add_remove_last_entry_transition(next, &Helper::delete_non_sample, group.group);
            next = group.group;
            next_wait = group.waiting;
        };
        // The order of these two calls is the reverse of the measuring order, since the group
        // added last runs first.
        if (config.with_standard)
            add(ReadoutsModel::Standard);
        if (config.with_blank)
            add(ReadoutsModel::Substraction);
        return {next, next_wait};
    }

    QState* make_initial_measurement_step(InputConfiguration const& config)
    {
        auto* step = new QState;
        // The group for further samples is made first, because the first sample's group needs it
        // as its successor.
        auto const further = workflow->make_wait_measure_wait_states(ReadoutsModel::Sample, step, nullptr, config.automatic);
        // Assumes that one more cuvette follows. After a blank, a standard and one sample there
        // are 3 rows, so expected_count becomes 4 and the progress 3 / 5 = 0.6.
        QObject::connect(further.group, &QState::entered, workflow, [this] {
            workflow->set_next_step_available(true);
            expected_count = workflow->measurement_model().rowCount() + 1;
            update_progress();
        });
        add_update_progress_on_enter(further.waiting);

        auto const first_sample =
            workflow->make_wait_measure_wait_states(ReadoutsModel::Sample, step, further.group, config.automatic);
        // The readout needs at least one sample before it can be finished. The removal state can
        // be null; where it exists, next_step is available in it and leads to done.
        workflow->add_set_next_available_on_enter(first_sample.group, false);
        if (first_sample.removal)
            workflow->add_set_next_available_on_enter(first_sample.removal, true);
        add_update_progress_on_enter(first_sample.waiting);

        auto const [first, first_wait] = make_standard_blank_chain(step, first_sample.group, first_sample.waiting, config);
        step->setInitialState(first);
        // Starts the count with the configured blank and standard plus one sample: 3 with both, 1
        // with neither. config is copied because the handler runs long after the caller's local is
        // gone.
        QObject::connect(first, &QState::entered, workflow, [this, config] {
            workflow->set_progress(0.0F);
            expected_count = (config.with_standard ? 1 : 0) + (config.with_blank ? 1 : 0) + 1;
            update_progress();
        });
        // Written when the first wait is left, not when the step is entered, so the wait for the
        // first cuvette does not count as run time.
        QObject::connect(first_wait, &QState::exited, workflow, [this] { workflow->write_start_time_once(); });

        auto* done = new QFinalState(step);
        // delete_first_sample goes back to the first sample's group, whose entry makes next_step
        // unavailable again.
        workflow->add_remove_last_entry_transition(further.group, &Helper::delete_subsequent_sample, further.group);
        workflow->add_remove_last_entry_transition(further.group, &Helper::delete_first_sample, first_sample.group);
        // A transition on a group applies in whichever child state is active, so next_step can end
        // the step throughout the further samples. The first sample's group is left out on purpose
        // of that rule: it has no sample to finish with yet.
        for (auto* state : {further.group, further.removal, first_sample.removal})
            if (state)
                state->addTransition(&workflow->helper(), &Helper::next_step, done);
        QObject::connect(done, &QState::entered, workflow, [this] {
            workflow->measurement_model().remove_unfinished_entries();
            workflow->set_progress(1.0F);
        });
        return step;
    }

    // Has a single sample group that is entered again until expected_count rows exist, so the step
    // can finish without the user.
    QState* make_additional_measurement_step(InputConfiguration const& config)
    {
        auto* step = new QState;
        auto* decide = new QState(step);
        decide->setObjectName(QStringLiteral("decide if readout round has finished"));
        readout::detail::add_state_debugger(decide);
        // Both signals are picked up by decide's own transitions below. With expected_count at 4,
        // for a blank and three samples, 3 rows ask for another sample and 4 rows finish the step.
        QObject::connect(decide, &QState::entered, workflow, [this] {
            workflow->set_next_step_available(true);
            if (workflow->measurement_model().rowCount() < expected_count)
                Q_EMIT workflow->helper().need_more_samples();
            else
                Q_EMIT workflow->helper().next_step();
        });

        auto const sample = workflow->make_wait_measure_wait_states(ReadoutsModel::Sample, step, decide, config.automatic);
        add_update_progress_on_enter(sample.waiting);

        auto const [first, first_wait] = make_standard_blank_chain(step, sample.group, sample.waiting, config);
        step->setInitialState(first);
        // Leaves expected_count alone: the step's own entry handler sets it, and a parent state is
        // entered before its children.
        QObject::connect(first, &QState::entered, workflow, [this] { workflow->set_progress(0.0F); });

        auto* done = new QFinalState(step);
        // Both deletions return to the same group, as the first sample has no group of its own
        // here.
        workflow->add_remove_last_entry_transition(sample.group, &Helper::delete_subsequent_sample, sample.group);
        workflow->add_remove_last_entry_transition(sample.group, &Helper::delete_first_sample, sample.group);
        // Lets the user finish early, with fewer rows than expected_count.
        sample.group->addTransition(&workflow->helper(), &Helper::next_step, done);
        if (sample.removal) {
            workflow->add_set_next_available_on_enter(sample.removal, true);
            sample.removal->addTransition(&workflow->helper(), &Helper::next_step, done);
        }
        decide->addTransition(&workflow->helper(), &Helper::need_more_samples, sample.group);
        decide->addTransition(&workflow->helper(), &Helper::next_step, done);
        QObject::connect(done, &QState::entered, workflow, [this] {
            workflow->set_progress(1.0F);
            workflow->measurement_model().remove_unfinished_entries();
        });
        return step;
    }

    // The owner, which holds this object in a unique_ptr.
    PelquinDirectWorkflow* workflow;
    // Rows at which the current readout counts as complete. It moves ahead with further samples in
    // the initial step and stays at the previous readout's row count in later ones.
    int expected_count = 0;
};

} // namespace detail

PelquinDirectWorkflow::PelquinDirectWorkflow(osr::devices::Device& device,
                                             std::shared_ptr<data::assay::pelquin::PelquinAssay> assay)
    : PelquinWorkflow(device, std::move(assay))
    , d(std::make_unique<detail::PelquinDirectWorkflowPrivate>(this))
{
    // Called here and not in the base constructor, since virtual calls reach this class's
    // overrides only from now on, and those dereference d.
    create_workflow();
}

// Defined where the private class is complete, as the unique_ptr needs its destructor.
PelquinDirectWorkflow::~PelquinDirectWorkflow() = default;

BaseWorkflow::StepStates PelquinDirectWorkflow::make_default_readout_step(Readout const& /*readout*/,
                                                                          WorkflowBuildContext& context)
{
    auto const config = d->measurement_config();
    QState* step = nullptr;
    if (context.first_readout) {
        step = d->make_initial_measurement_step(config);
        step->setObjectName(QStringLiteral("initial_measurement"));
    } else {
        step = d->make_additional_measurement_step(config);
        step->setObjectName(QStringLiteral("additional_measurement %0").arg(context.step_index));
    }
    readout::detail::add_state_debugger(step);
    context.machine->addState(step);
    context.machine->addState(make_error_state_for(step, "device-error", true));

    // The handlers run long after the build, so they capture copies and not the context reference.
    auto const step_index = static_cast<int>(context.step_index);
    auto const readout_index = context.readout_index;
    connect(step, &QState::entered, this, [this, step_index, readout_index] {
        set_step(step_index);
        // A retry enters the step again: the model moves on to this readout only once, so readings
        // never land in the readout after it.
        if (measurement_model().current_readout() < readout_index) {
            // Has to be read before set_next_readout(), while the model still stands at the
            // readout just measured.
            d->expected_count = measurement_model().rowCount();
            measurement_model().set_next_readout();
        }
    });
    if (context.last_readout)
        connect(step, &QState::finished, this, [this] { write_end_time(); });
    return {step, step};
}

BaseWorkflow::StepStates PelquinDirectWorkflow::make_default_timer_step(Timer const& timer, WorkflowBuildContext& context)
{
    auto* step = make_timer_step(std::chrono::seconds(timer.wait_time_seconds));
    step->setObjectName(QStringLiteral("timer %0").arg(context.step_index));
    readout::detail::add_state_debugger(step);
    context.machine->addState(step);
    context.machine->addState(make_error_state_for(step, "device-error", true));
    auto const step_index = static_cast<int>(context.step_index);
    connect(step, &QState::entered, this, [this, step_index] { set_step(step_index); });
    // Needs the initial state that make_timer_step() has set on the step.
    connect(step->initialState(), &QState::entered, this, [this] { set_progress(0.0F); });
    return {step, step};
}

} // namespace readout::pelquin

/*
 * Builds one readout step for a regression: an optional blank, the protocol's standards in their
 * order, then samples until next_step arrives. The chain is put together from its end, so each
 * builder receives the head of what follows and returns a new head. A Chain pairs the first group
 * with its waiting state, because the step starts in the one and takes its start time from the
 * other.
 */
#include "readout/pelquin/pelquin_regression_workflow.h"

#include "data/assay/pelquin/pelquin_assay.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "readout/detail/base_signal_helper.h"
#include "readout/workflow_build_context.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>

#include <ranges>

namespace readout::pelquin {

using Helper = readout::detail::BaseSignalHelper;

PelquinRegressionWorkflow::PelquinRegressionWorkflow(osr::devices::Device& device,
                                                     std::shared_ptr<data::assay::pelquin::PelquinAssay> assay)
    : PelquinWorkflow(device, std::move(assay))
{
    // Runs in this constructor so that virtual calls reach the overrides below.
    create_workflow();
}

PelquinRegressionWorkflow::~PelquinRegressionWorkflow() = default;

BaseWorkflow::StepStates PelquinRegressionWorkflow::make_default_readout_step(Readout const& /*readout*/,
                                                                              WorkflowBuildContext& context)
{
    auto const protocol = assay().protocol();
    auto const automatic = protocol->automatic_measurement();
    auto* step = new QState(context.machine);
    step->setObjectName(QStringLiteral("regression workflow"));
    readout::detail::add_state_debugger(step);
    context.machine->addState(make_error_state_for(step, "device-error", true));
    auto const step_index = static_cast<int>(context.step_index);
    connect(step, &QState::entered, this, [this, step_index] { set_step(step_index); });

    auto* done = new QFinalState(step);
    // The order of these calls is the reverse of the measuring order. A part that is not
    // configured leaves the chain as it is, so chain.first is the group to start with in either
    // case.
    auto chain = make_sample_states(step, done, automatic);
    if (protocol->with_standard())
        chain = make_standards_states(step, chain.first, chain.second, automatic);
    if (protocol->with_blank())
        chain = make_blank_states(step, chain.first, automatic);
    step->setInitialState(chain.first);
    // Leaving the first waiting state marks the start, so the time before the first cuvette is not
    // counted.
    connect(chain.second, &QState::exited, this, [this] { write_start_time_once(); });
    connect(step, &QState::finished, this, [this] { write_end_time(); });
    return {step, step};
}

PelquinRegressionWorkflow::Chain PelquinRegressionWorkflow::make_sample_states(QState* parent, QAbstractState* final_state,
                                                                               bool automatic)
{
    // Made before the first sample's group, which needs it as its successor.
    auto const further = make_wait_measure_wait_states(ReadoutsModel::Sample, parent, nullptr, automatic);
    add_set_next_available_on_enter(further.group, true);
    auto const first = make_wait_measure_wait_states(ReadoutsModel::Sample, parent, further.group, automatic);
    // next_step stays unavailable until there is a sample; the removal state, which can be null,
    // makes it available.
    add_set_next_available_on_enter(first.group, false);
    if (first.removal)
        add_set_next_available_on_enter(first.removal, true);
    // Deleting the first sample returns to its own group, where next_step is unavailable again.
    add_remove_last_entry_transition(further.group, &Helper::delete_subsequent_sample, further.group);
    add_remove_last_entry_transition(further.group, &Helper::delete_first_sample, first.group);
    // The first sample's group is missing here, because the step must not end without a sample.
    for (auto* state : {further.group, further.removal, first.removal})
        if (state)
            state->addTransition(&helper(), &Helper::next_step, final_state);
    return {first.group, first.waiting};
}

PelquinRegressionWorkflow::Chain PelquinRegressionWorkflow::make_standards_states(QState* parent, QState* next,
                                                                                  QState* next_wait, bool automatic)
{
    // Goes through the standards backwards, as each group needs its successor. For A, B, C it
    // makes C in front of the samples, then B, then A, and returns A. With no standards the given
    // chain comes back unchanged.
    for (auto const& standard : assay().protocol()->standards() | std::views::reverse) {
        auto const group = make_wait_measure_wait_states(data::well_data::Label{standard}, parent, next, automatic);
        // Has to use next before it is reassigned, so that a deletion in the following group leads
        // back to this standard.
        add_remove_last_entry_transition(next, &Helper::delete_non_sample, group.group);
        next = group.group;
        next_wait = group.waiting;
    }
    return {next, next_wait};
}

PelquinRegressionWorkflow::Chain PelquinRegressionWorkflow::make_blank_states(QState* parent, QState* next, bool automatic)
{
    // Takes no waiting state from the caller, since the blank's own one replaces it as the head of
    // the chain.
    auto const blank = make_wait_measure_wait_states(ReadoutsModel::Substraction, parent, next, automatic);
    add_remove_last_entry_transition(next, &Helper::delete_non_sample, blank.group);
    return {blank.group, blank.waiting};
}

} // namespace readout::pelquin

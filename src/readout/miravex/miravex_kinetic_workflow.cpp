/*
 * Builds the step states of a kinetic readout and stores each filter set's readings under the
 * scheduled start of the current interval. The wait for the plate and the orientation check come
 * from the shared Miravex base, and the repetition comes from the kinetic base, which is handed a
 * function that builds the measurement chain. Final and transient results take parallel paths into
 * the assay, both making sure of the kinetic start time first.
 */
#include "readout/miravex/miravex_kinetic_workflow.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "readout/workflow_build_context.h"

#include <QFinalState>
#include <QState>

namespace readout::miravex {

MiravexKineticWorkflow::MiravexKineticWorkflow(osr::devices::Device& device,
                                               std::shared_ptr<data::assay::miravex::MiravexAssay> assay,
                                               std::shared_ptr<readout::PlateWarningService> service)
    : MiravexWorkflow(device, std::move(assay), std::move(service))
{
    setup_action_handlers();
    create_workflow();
}

MiravexKineticWorkflow::~MiravexKineticWorkflow() = default;

bool MiravexKineticWorkflow::automatic_measurement() const { return protocol().automatic_measurement(); }

void MiravexKineticWorkflow::record_kinetic_measurement(FilterSet const& set, std::uint8_t index, QVariant const& value)
{
    // Comes before the scheduled start is asked for, so that the record is filed with a kinetic
    // start time in place.
    ensure_kinetic_start_time();
    plate_assay()->add_kinetic_measurement(current_kinetic_scheduled_start(), well_readings(set, index, value));
}

void MiravexKineticWorkflow::show_transient(FilterSet const& set, std::uint8_t index, QVariant const& value)
{
    // Needed here as well, because a transient value can arrive before the first final result has
    // been recorded.
    ensure_kinetic_start_time();
    plate_assay()->set_transient_measurement(current_kinetic_scheduled_start(), well_readings(set, index, value));
}

BaseWorkflow::StepStates MiravexKineticWorkflow::make_default_readout_step(Readout const& /*readout*/,
                                                                          WorkflowBuildContext& context)
{
    if (matched_filter_sets().empty())
        return {make_unmatched_filter_set_state(context), nullptr};
    auto const states = make_miravex_step_states(context, "kinetic-measurement");
    auto const automatic = automatic_measurement();
    // Connected before make_kinetic_await_plate and wire_plate_and_orientation get the state,
    // because Qt runs the slots of a signal in the order they were connected.
    connect(states.await_plate, &QState::entered, this, [this, step = static_cast<int>(context.step_index)] {
        set_step(step);
        set_sub_steps(sub_step_names());
        show_kinetic_plan();
        show_sub_step(0);
    });
    make_kinetic_await_plate(states.await_plate);
    wire_plate_and_orientation(states, automatic);

    auto* kinetic = states.measuring;
    connect(kinetic, &QState::entered, this, [this] {
        show_sub_step(2);
        set_needs_confirmation(false);
    });
    // Follows the order of matched_filter_sets, the same order in which make_measurement_chain
    // creates its links.
    std::vector<std::string> quantities;
    for (auto const& matched : matched_filter_sets())
        quantities.push_back(describe_filter_set(matched.filter_set));
    // The chain is passed as a function because its parent and target states are supplied by the
    // kinetic base, not known here. Both callbacks capture only this, so they stay usable after
    // this method has returned.
    make_kinetic_measurement(
        kinetic, context.final_state,
        [this](QState* parent, QAbstractState* target) {
            return make_measurement_chain(
                osr::devices::Device::DF_FluorescenceMeasurement, parent, target,
                [this](FilterSet const& set, std::uint8_t index, QVariant const& value) {
                    record_kinetic_measurement(set, index, value);
                },
                [this](FilterSet const& set, std::uint8_t index, QVariant const& value) {
                    show_transient(set, index, value);
                });
        },
        std::move(quantities));
    return {states.await_plate, kinetic};
}

} // namespace readout::miravex

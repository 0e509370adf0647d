/*
 * Builds the step states of an endpoint readout: wait for the plate, check the reading side where
 * needed, then measure. The constructor takes the automatic flag from the protocol, and
 * make_default_readout_step uses it both to ask for a confirmation and to choose how the plate
 * wait ends. Final results are added to the assay as endpoint measurements, while transient ones
 * go to its transient measurement.
 */
#include "readout/miravex/miravex_endpoint_workflow.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "readout/detail/readout_log.h"
#include "readout/workflow_build_context.h"

#include <QFinalState>
#include <QState>

namespace readout::miravex {

namespace detail {

class MiravexEndpointWorkflowPrivate {
public:
    explicit MiravexEndpointWorkflowPrivate(bool automatic) : automatic(automatic) {}

    bool automatic;
};

} // namespace detail

MiravexEndpointWorkflow::MiravexEndpointWorkflow(osr::devices::Device& device,
                                                 std::shared_ptr<data::assay::miravex::MiravexAssay> assay,
                                                 std::shared_ptr<readout::PlateWarningService> service)
    : MiravexWorkflow(device, std::move(assay), std::move(service))
    , d(std::make_unique<detail::MiravexEndpointWorkflowPrivate>(protocol().automatic_measurement()))
{
    // An empty match only logs a warning here. The workflow is still created, and
    // make_default_readout_step then returns the state that explains the mismatch.
    if (matched_filter_sets().empty())
        readout::detail::app_log()->warn("No matching filter sets for fluorescence endpoint workflow.");
    setup_action_handlers();
    create_workflow();
}

MiravexEndpointWorkflow::~MiravexEndpointWorkflow() = default;

BaseWorkflow::StepStates MiravexEndpointWorkflow::make_default_readout_step(Readout const& /*readout*/,
                                                                           WorkflowBuildContext& context)
{
    // The second member is null because this step has no measuring state.
    if (matched_filter_sets().empty())
        return {make_unmatched_filter_set_state(context), nullptr};
    auto const states = make_miravex_step_states(context, "measure-plate");
    // The step index is captured as a value, since context is only a reference parameter and the
    // handler runs on each later entry.
    connect(states.await_plate, &QState::entered, this, [this, step = static_cast<int>(context.step_index)] {
        set_step(step);
        set_sub_steps(sub_step_names());
        set_needs_confirmation(!d->automatic);
        show_sub_step(0);
        set_next_step_available(false);
        execute(osr::devices::Device::DF_SlotStatus);
    });
    wire_plate_and_orientation(states, d->automatic);

    auto* measure_plate = states.measuring;
    connect(measure_plate, &QState::entered, this, [this, readout_index = context.readout_index] {
        set_needs_confirmation(false);
        restart_endpoint_step(readout_index);
        show_sub_step(2);
    });
    // This final state is a child of measure_plate, so entering it makes measure_plate emit
    // finished, which triggers the handler below that writes the end time.
    auto* done = new QFinalState(measure_plate);
    add_set_next_available_on_enter(done, true);
    make_measurement_chain(
        osr::devices::Device::DF_FluorescenceMeasurement, measure_plate, done,
        [this](FilterSet const& set, std::uint8_t index, QVariant const& value) {
            plate_assay()->add_endpoint_measurement(well_readings(set, index, value));
        },
        [this](FilterSet const& set, std::uint8_t index, QVariant const& value) {
            plate_assay()->set_transient_measurement(well_readings(set, index, value));
        });
    connect(measure_plate, &QState::finished, this, [this] {
        write_end_time();
        clear_sub_steps();
    });
    hook_plate_warning_on_measuring(measure_plate);
    return {states.await_plate, measure_plate};
}

} // namespace readout::miravex

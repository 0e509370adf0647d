/*
 * Builds the states of one kinetic readout step: the preparation comes from the Zorvane base, and
 * the repeated reading from the kinetic plate base. The measuring state is handed to that base
 * together with a function that builds one chain of readings over all wavelengths. Readings come
 * back through two handlers that file them in the assay under the scheduled start of the current
 * cycle.
 */
#include "readout/zorvane/zorvane_kinetic_workflow.h"

#include "data/assay/zorvane/zorvane_assay.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "readout/workflow_build_context.h"
#include "readout/zorvane/zorvane_readings.h"

#include <QFinalState>
#include <QState>

namespace readout::zorvane {

ZorvaneKineticWorkflow::ZorvaneKineticWorkflow(osr::devices::Device& device,
                                               std::shared_ptr<data::assay::zorvane::ZorvaneAssay> assay,
                                               std::shared_ptr<readout::PlateWarningService> service)
    : ZorvaneWorkflow(device, std::move(assay), std::move(service))
{
    // Has to run in this constructor's body, since virtual calls made while the bases are being
    // constructed would miss the overrides below.
    setup_action_handlers();
    create_workflow();
}

ZorvaneKineticWorkflow::~ZorvaneKineticWorkflow() = default;

bool ZorvaneKineticWorkflow::automatic_measurement() const { return protocol().automatic_measurement(); }

void ZorvaneKineticWorkflow::record_kinetic_measurement(int wavelength, QVariant const& value)
{
    // Must come before the scheduled start is read for the record. It is called for transient
    // values too, so whichever kind arrives first sets the start, even if the value then converts
    // to nothing.
    ensure_kinetic_start_time();
    if (auto reading = to_plate_measurement(protocol(), wavelength, value))
        plate_assay()->add_kinetic_measurement(current_kinetic_scheduled_start(), std::move(*reading));
}

void ZorvaneKineticWorkflow::show_transient(int wavelength, QVariant const& value)
{
    ensure_kinetic_start_time();
    // Transient values carry the same scheduled start as the final ones, which ties what is shown
    // to the cycle being read.
    if (auto reading = to_plate_measurement(protocol(), wavelength, value))
        plate_assay()->set_transient_measurement(current_kinetic_scheduled_start(), std::move(*reading));
}

BaseWorkflow::StepStates ZorvaneKineticWorkflow::make_default_readout_step(Readout const& /*readout*/,
                                                                          WorkflowBuildContext& context)
{
    // Without wavelengths the chain would have no links, so the step becomes a lone message state
    // and the pair's second state is null.
    if (protocol().wavelengths().empty())
        return {make_invalid_configuration_state(context, QT_TRID_NOOP("no-signal-wavelength-selected"),
                                                 QT_TRID_NOOP("no-signal-wavelength-selected-mitigation")),
                nullptr};
    auto const states = make_zorvane_step_states(context, "kinetic-measurement");
    auto const step = static_cast<int>(context.step_index);
    connect(states.ensure_empty_slot, &QState::entered, this, [this, step] {
        set_step(step);
        set_sub_steps(sub_step_names());
        show_kinetic_plan();
        set_needs_confirmation(false);
        show_sub_step(0);
        // Cleared on each entry, so a later readout step does not inherit the startable state of
        // the one before.
        set_kinetic_startable(false);
        set_next_step_available(false);
    });
    connect(states.calibration, &QState::entered, this, [this] {
        set_needs_confirmation(false);
        show_sub_step(1);
    });
    connect(states.await_plate, &QState::entered, this, [this] { show_sub_step(2); });
    make_kinetic_await_plate(states.await_plate);
    // The empty callback means calibration results are not reported here, so unlike the endpoint
    // readout there is no calibration progress.
    wire_preparation(states, automatic_measurement(), {});

    auto* kinetic = states.measuring;
    connect(kinetic, &QState::entered, this, [this] {
        show_sub_step(3);
        set_needs_confirmation(false);
    });
    // Filled in the protocol's wavelength order, the same order in which the chain reads them.
    std::vector<std::string> quantities;
    for (auto const wavelength : protocol().wavelengths())
        quantities.push_back(quantity_of(protocol(), wavelength));
    // The chain is passed as a function because the kinetic base chooses the parent state and the
    // target. The inner handlers capture only `this`, so they do not depend on the context or on
    // locals of this call.
    make_kinetic_measurement(
        kinetic, context.final_state,
        [this](QState* parent, QAbstractState* target) {
            return make_measurement_chain(
                osr::devices::Device::DF_AbsorbanceMeasurement, parent, target,
                [this](int wavelength, QVariant const& value) { record_kinetic_measurement(wavelength, value); },
                [this](int wavelength, QVariant const& value) { show_transient(wavelength, value); });
        },
        std::move(quantities));
    return {states.ensure_empty_slot, kinetic};
}

} // namespace readout::zorvane

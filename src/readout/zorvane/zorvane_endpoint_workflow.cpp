/*
 * Builds the states of one endpoint readout step and connects them to the display and the assay.
 * The Zorvane base supplies the four states and the transitions up to measuring, while this class
 * adds what is shown on entering each state, the calibration progress and the storing of readings.
 * The progress counters live in the private data and are shared by all steps of the run, so they
 * are reset as a step is built and again when a calibration with several wavelengths begins.
 */
#include "readout/zorvane/zorvane_endpoint_workflow.h"

#include "data/assay/zorvane/zorvane_assay.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "readout/detail/readout_log.h"
#include "readout/workflow_build_context.h"
#include "readout/zorvane/zorvane_readings.h"

#include <QFinalState>
#include <QState>

#include <algorithm>

namespace readout::zorvane {

namespace detail {

class ZorvaneEndpointWorkflowPrivate {
public:
    explicit ZorvaneEndpointWorkflowPrivate(bool automatic) : automatic(automatic) {}

    // Taken from the protocol once, at construction. It selects both the transition out of the
    // await-plate state and whether that state asks for confirmation.
    bool automatic;
    int progress_step = 0;
    // Stays 0 until a calibration with two or more wavelengths is entered; the progress callback
    // takes 0 to mean that one result fills the bar.
    int progress_step_count = 0;
};

} // namespace detail

ZorvaneEndpointWorkflow::ZorvaneEndpointWorkflow(osr::devices::Device& device,
                                                 std::shared_ptr<data::assay::zorvane::ZorvaneAssay> assay,
                                                 std::shared_ptr<readout::PlateWarningService> service)
    : ZorvaneWorkflow(device, std::move(assay), std::move(service))
    , d(std::make_unique<detail::ZorvaneEndpointWorkflowPrivate>(protocol().automatic_measurement()))
{
    // Only a warning: the workflow is still built, and each default readout step then becomes an
    // invalid-configuration state.
    if (protocol().wavelengths().empty())
        readout::detail::app_log()->warn("No signal wavelengths configured for endpoint workflow.");
    // Done in this constructor rather than the base's, because a virtual call made during base
    // construction would not reach this class's step builder. `d` is already set by now, which the
    // builder needs.
    setup_action_handlers();
    create_workflow();
}

ZorvaneEndpointWorkflow::~ZorvaneEndpointWorkflow() = default;

BaseWorkflow::StepStates ZorvaneEndpointWorkflow::make_default_readout_step(Readout const& /*readout*/,
                                                                                       WorkflowBuildContext& context)
{
    if (protocol().wavelengths().empty())
        return {make_invalid_configuration_state(
                    context,
                    //% "No Signal Wavelength Selected"
                    QT_TRID_NOOP("no-signal-wavelength-selected"),
                    //% "Please configure at least one signal wavelength in protocol setup."
                    QT_TRID_NOOP("no-signal-wavelength-selected-mitigation")),
                nullptr};
    d->progress_step = 0;
    set_progress(0.0F);
    auto const states = make_zorvane_step_states(context, "measure-plate");
    // The step index is copied out because the handlers below run long after this call, when the
    // context may be gone.
    auto const step = static_cast<int>(context.step_index);
    auto const wavelength_count = static_cast<int>(protocol().wavelengths().size());

    connect(states.ensure_empty_slot, &QState::entered, this, [this, step] {
        set_step(step);
        set_sub_steps(sub_step_names());
        set_needs_confirmation(false);
        show_sub_step(0);
        set_next_step_available(false);
    });
    connect(states.calibration, &QState::entered, this, [this, wavelength_count] {
        set_needs_confirmation(false);
        show_sub_step(1);
        // Three wavelengths give 6 progress steps, so each calibration result moves the bar by one
        // sixth. A single wavelength shows no progress with the readout.
        if (wavelength_count >= 2) {
            d->progress_step = 0;
            d->progress_step_count = 2 * wavelength_count;
            set_progress(0.0F);
            set_readout_with_progress(true);
        }
    });
    // Tied to leaving the state rather than to its success, so the progress display also ends when
    // calibration is left by another way.
    connect(states.calibration, &QState::exited, this, [this] { set_readout_with_progress(false); });
    connect(states.await_plate, &QState::entered, this, [this] {
        set_needs_confirmation(!d->automatic);
        show_sub_step(2);
    });
    // Runs per calibration result, whatever its wavelength or value. The minimum keeps extra
    // results from pushing the bar past full.
    wire_preparation(states, d->automatic, [this](int, QVariant const&) {
        if (d->progress_step_count < 1) {
            set_progress(1.0F);
            return;
        }
        d->progress_step = std::min(d->progress_step_count, d->progress_step + 1);
        set_progress(std::min(1.0F, static_cast<float>(d->progress_step) / static_cast<float>(d->progress_step_count)));
    });

    auto* measure_plate = states.measuring;
    // Uses the readout index, not the step index: in the list readout, timer, readout the last
    // step has step index 2 but readout index 1.
    connect(measure_plate, &QState::entered, this, [this, readout_index = context.readout_index] {
        set_needs_confirmation(false);
        restart_endpoint_step(readout_index);
        show_sub_step(3);
    });
    // Being a child of the measuring state, this final state makes it emit `finished` when the
    // chain gets there.
    auto* done = new QFinalState(measure_plate);
    add_set_next_available_on_enter(done, true);
    // Final readings are added to the assay, while transient ones go through a separate setter and
    // add no endpoint measurement. Either way a value that yields no plate measurement is dropped.
    make_measurement_chain(
        osr::devices::Device::DF_AbsorbanceMeasurement, measure_plate, done,
        [this](int wavelength, QVariant const& value) {
            if (auto reading = to_plate_measurement(protocol(), wavelength, value))
                plate_assay()->add_endpoint_measurement(std::move(*reading));
        },
        [this](int wavelength, QVariant const& value) {
            if (auto reading = to_plate_measurement(protocol(), wavelength, value))
                plate_assay()->set_transient_measurement(std::move(*reading));
        });
    // `finished` comes only when the chain reaches its final state, so leaving the measurement
    // early writes no end time here.
    connect(measure_plate, &QState::finished, this, [this] {
        write_end_time();
        clear_sub_steps();
    });
    hook_plate_warning_on_measuring(measure_plate);
    return {states.ensure_empty_slot, measure_plate};
}

} // namespace readout::zorvane

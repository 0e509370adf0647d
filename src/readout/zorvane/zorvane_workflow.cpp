/*
 * Holds what the endpoint and kinetic workflows share: the four states of a readout step, the
 * transitions leading up to measuring, and a chain that runs one reader feature once per
 * wavelength. A derived class first makes the states, then wires the preparation, and fills the
 * measuring state itself. Control goes from an empty slot through calibration to waiting for the
 * plate, and from there to measuring by a slot change or by the user's confirmation.
 */
#include "readout/zorvane/zorvane_workflow.h"

#include "data/assay/zorvane/zorvane_assay.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "devices/slot_status.h"
#include "readout/detail/base_signal_helper.h"
#include "readout/workflow_build_context.h"
#include "readout/zorvane/zorvane_readings.h"
#include "utility/device_transition.h"
#include "utility/signal_transition.h"

#include <QState>

namespace readout::zorvane {

namespace {

using osr::devices::Device;
using osr::devices::SlotStatus;
using utility::DeviceTransition;
using utility::DeviceTransitionEvent;

// The conversion is checked first because a variant that cannot convert yields a default status,
// which might equal the one asked for.
bool slot_is(QVariant const& value, SlotStatus status)
{
    return value.canConvert<SlotStatus>() && value.value<SlotStatus>() == status;
}

// Matches the test in `to_plate_measurement`: a list without values is no reading.
bool holds_plate_reading(QVariant const& value)
{
    return value.canConvert<QList<float>>() && !value.value<QList<float>>().isEmpty();
}

} // namespace

template<class Base>
ZorvaneWorkflow<Base>::ZorvaneWorkflow(Device& device, std::shared_ptr<data::assay::zorvane::ZorvaneAssay> assay,
                                       std::shared_ptr<readout::PlateWarningService> service)
    : Base(device, std::move(assay), std::move(service))
{
    // Names and descriptions are parallel lists in the order of the step's states, 0 for the empty
    // slot up to 3 for reading the plate. The index given to `show_sub_step` picks from the
    // descriptions, so both lists must change together.
    sub_step_names_ = {
        //% "Empty Slot"
        qtTrId("workflow-sub-step-ensure-empty"),
        //% "Calibration"
        qtTrId("workflow-sub-step-calibrate-instrument"),
        //% "Insert Plate"
        qtTrId("workflow-sub-step-insert-sample-plate"),
        //% "Read Plate"
        qtTrId("workflow-sub-step-measure-absorbance"),
    };
    sub_step_descriptions_ = {
        //% "Make sure there is no plate in the device so calibration can start with an empty slot."
        qtTrId("workflow-sub-step-ensure-empty-description"),
        //% "The instrument is calibrating its optics to ensure accurate measurements."
        qtTrId("workflow-sub-step-calibrate-instrument-description"),
        //% "Insert the prepared plate to continue with the measurement."
        qtTrId("workflow-sub-step-insert-sample-plate-description"),
        //% "Absorbance measurement for all configured wavelengths is now in progress."
        qtTrId("workflow-sub-step-measure-absorbance-description"),
    };
}

template<class Base>
ZorvaneWorkflow<Base>::~ZorvaneWorkflow() = default;

// Nothing to undo for the whole run, as the wavelength settings are made link by link in the
// measurement chain.
template<class Base>
void ZorvaneWorkflow<Base>::reset_device_configuration()
{
}

// Nothing to set ahead of time: each chain link brings the configuration for its own wavelength.
template<class Base>
void ZorvaneWorkflow<Base>::set_initial_device_configuration()
{
}

template<class Base>
QString ZorvaneWorkflow<Base>::meta_device_configuration() const
{
    return QString::fromStdString(wavelength_description(protocol()));
}

// True only for a present reader that has both features and whose calibration descriptor is true.
// A missing reader gives false.
template<class Base>
bool ZorvaneWorkflow<Base>::error_is_retryable() const
{
    auto const* reader = this->device();
    return reader && reader->hasFeature(Device::DF_Calibration) && reader->descriptor(Device::DF_Calibration).toBool()
           && reader->hasFeature(Device::DF_AbsorbanceMeasurement);
}

template<class Base>
void ZorvaneWorkflow<Base>::update_error_message()
{
    // Covers the reader that reports no error code but whose calibration descriptor is false. The
    // text differs for automatic measurement, and the base's update runs afterwards in every case.
    if (auto const* reader = this->device();
        reader && reader->errorCode() == 0 && !reader->descriptor(Device::DF_Calibration).toBool()) {
        if (protocol().automatic_measurement())
            this->set_error_description(qtTrId("base-workflow-auto-device-not-initialized"));
        else
            this->set_error_description(qtTrId("base-workflow-device-not-initialized"));
    }
    Base::update_error_message();
}

// The cast is unchecked. It relies on the assay, which the constructor accepts only as a
// ZorvaneAssay, holding a ZorvaneProtocol.
template<class Base>
data::protocol::zorvane::ZorvaneProtocol const& ZorvaneWorkflow<Base>::protocol() const
{
    // The assay holds the run's protocol for the workflow's whole life.
    return static_cast<data::protocol::zorvane::ZorvaneProtocol const&>(*this->base_assay().protocol_base());
}

template<class Base>
QList<QString> const& ZorvaneWorkflow<Base>::sub_step_names() const
{
    return sub_step_names_;
}

// An index outside the list gives an empty description, since `value` returns a default instead of
// failing.
template<class Base>
void ZorvaneWorkflow<Base>::show_sub_step(int index)
{
    this->set_current_sub_step(index);
    this->set_current_sub_step_description(sub_step_descriptions_.value(index));
}

// Makes one link per wavelength in protocol order, used for calibration and for reading alike.
// Wavelengths 405 and 450 give two links whose names end in "-405nm" and "-450nm". No wavelengths
// means no links, which is why the step builders test for that before they call this.
template<class Base>
QState* ZorvaneWorkflow<Base>::make_measurement_chain(Feature feature, QState* parent, QAbstractState* target,
                                                      OnReading on_result, OnReading on_transient)
{
    std::vector<PlateWorkflow::ChainLink> links;
    auto const key = PlateWorkflow::feature_key(feature);
    for (auto const wavelength : protocol().wavelengths()) {
        PlateWorkflow::ChainLink link;
        link.name = QStringLiteral("%1-%2nm").arg(key).arg(wavelength);
        // Looks the reader up when the link is configured, not when the chain is built, and does
        // nothing if there is none by then.
        link.configure = [this, wavelength] {
            if (auto* reader = this->device())
                configure_wavelength(*reader, protocol(), wavelength);
        };
        // Only absorbance results must be a filled list of readings; calibration results are not
        // put to this test.
        if (feature == Device::DF_AbsorbanceMeasurement)
            link.holds_reading = &holds_plate_reading;
        // The chain's handlers receive just a value, so the wavelength is bound in here. An empty
        // callback leaves the link's handler unset rather than wrapping a function that would
        // throw when called.
        if (on_result)
            link.on_result = [on_result, wavelength](QVariant const& value) { on_result(wavelength, value); };
        if (on_transient)
            link.on_transient = [on_transient, wavelength](QVariant const& value) { on_transient(wavelength, value); };
        links.push_back(std::move(link));
    }
    return this->make_link_chain(feature, parent, target, std::move(links));
}

template<class Base>
typename ZorvaneWorkflow<Base>::ZorvaneStates ZorvaneWorkflow<Base>::make_zorvane_step_states(WorkflowBuildContext const& context,
                                                                                           char const* measuring_name)
{
    // The order of this list decides which state becomes which member of the returned struct, so a
    // new state has to be added in both places. Only the measuring state's name differs between
    // the two workflows.
    auto const states = this->make_step_states(
        context, {{"ensure-empty-slot", false}, {"calibration", true}, {"await-plate", false}, {measuring_name, true}});
    return {states[0], states[1], states[2], states[3]};
}

// Connects the first three states and leaves the inside of the measuring state to the caller.
// `on_calibrated` may be empty.
template<class Base>
void ZorvaneWorkflow<Base>::wire_preparation(ZorvaneStates const& states, bool automatic, OnReading on_calibrated)
{
    auto& helper = this->helper();
    // Asks for the slot status on entry; the answer arrives as an Executed event and selects one
    // of the two transitions below.
    QObject::connect(states.ensure_empty_slot, &QState::entered, this,
                     [this] { this->execute(Device::DF_SlotStatus); });
    // An empty slot goes straight on to calibration without asking the user.
    auto* empty = new DeviceTransition(Device::DF_SlotStatus, DeviceTransitionEvent::Executed,
                                       [](QVariant const& value) { return slot_is(value, SlotStatus::Empty); }, {});
    empty->setTargetState(states.calibration);
    states.ensure_empty_slot->addTransition(empty);
    // This transition has no target, so the machine stays in the state and its entry handlers do
    // not run again. It only turns the confirmation on, to have the user take the plate out.
    states.ensure_empty_slot->addTransition(new DeviceTransition(
        Device::DF_SlotStatus, DeviceTransitionEvent::Executed,
        [](QVariant const& value) { return slot_is(value, SlotStatus::Occupied); },
        [this](QVariant const&) { this->set_needs_confirmation(true); }));
    // The user says the plate is out: the slot is asked again, so one press never calibrates with
    // the plate inside.
    states.ensure_empty_slot->addTransition(
        new utility::SignalTransition(&helper, &readout::detail::BaseSignalHelper::confirm, [this] {
            // Switched off while the new answer is awaited; if the slot is still occupied, the
            // transition above switches it on again.
            this->set_needs_confirmation(false);
            this->execute(Device::DF_SlotStatus);
        }));

    // The chain lives inside the calibration state and leads to waiting for the plate after its
    // last wavelength. Transient values have no handler here.
    make_measurement_chain(Device::DF_Calibration, states.calibration, states.await_plate, std::move(on_calibrated), {});

    // Waits for the reader to report a changed slot status by itself, hence DescriptorChanged
    // instead of Executed: this function requests no status while waiting for the plate.
    if (automatic) {
        auto* inserted = new DeviceTransition(Device::DF_SlotStatus, DeviceTransitionEvent::DescriptorChanged,
                                              [](QVariant const& value) { return slot_is(value, SlotStatus::Occupied); },
                                              {});
        inserted->setTargetState(states.measuring);
        states.await_plate->addTransition(inserted);
    } else {
        // Without automatic measurement the user's confirmation starts the reading, and the
        // request for it is withdrawn on the way.
        auto* confirmed = new utility::SignalTransition(&helper, &readout::detail::BaseSignalHelper::confirm,
                                                        [this] { this->set_needs_confirmation(false); });
        confirmed->setTargetState(states.measuring);
        states.await_plate->addTransition(confirmed);
    }
}

// The template's members are defined in this source file, so each base in use needs its
// instantiation here; a workflow on another base would fail to link without one.
template class ZorvaneWorkflow<PlateWorkflow>;
template class ZorvaneWorkflow<KineticPlateWorkflow>;

} // namespace readout::zorvane

/*
 * Drives the measuring of one cuvette at a time through a Qt state machine and keeps the readouts
 * model in step with it. Entering a waiting state opens a model entry, the measuring state takes
 * the reader's result, and a recorded reading either closes the entry or holds it open until the
 * cuvette is removed or measured again. Device events and signals of the helper object move the
 * machine along, while the transitions' actions and the states' entered handlers write to the
 * model. Both rely on the entry opened last, so a reading must be recorded before its entry is
 * closed, and an entry closed before the next opens.
 */
#include "readout/pelquin/pelquin_workflow.h"

#include "data/assay/pelquin/pelquin_assay.h"
#include "data/format/number_to_string.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "devices/absorbance_measurement_config.h"
#include "devices/device.h"
#include "devices/slot_status.h"
#include "readout/detail/base_signal_helper.h"
#include "readout/pelquin/detail/absorbance_reading.h"
#include "utility/device_transition.h"
#include "utility/signal_transition.h"

#include <QState>
#include <QStateMachine>

#include <limits>
#include <memory>
#include <utility>

namespace readout::pelquin {

using osr::devices::Device;
using utility::DeviceTransition;
using utility::DeviceTransitionEvent;

namespace detail {

class PelquinWorkflowPrivate {
public:
    // The model is built from the member `this->assay`, because the parameter of the same name has
    // been moved from by then. Members are initialised in the order of their declaration, so
    // `assay` must stay declared above `readouts_model`.
    explicit PelquinWorkflowPrivate(std::shared_ptr<data::assay::pelquin::PelquinAssay> assay)
        : assay(std::move(assay))
        , readouts_model(this->assay)
    {
    }

    std::shared_ptr<data::assay::pelquin::PelquinAssay> assay;
    ReadoutsModel readouts_model;
    // The formatted text rather than the number, so that set_transient_value can compare what the
    // user would see.
    QString transient_value;
};

} // namespace detail

namespace {

constexpr auto measurement = Device::DF_AbsorbanceMeasurement;
constexpr auto calibration = Device::DF_Calibration;
constexpr auto slot = Device::DF_SlotStatus;

bool slot_is(QVariant const& value, osr::devices::SlotStatus status)
{
    return value.value<osr::devices::SlotStatus>() == status;
}

// The cuvette's removal, told to `state`'s machine as the reader tells it.
void post_removal(QState* state)
{
    // A state that belongs to no machine gets no event. The machine takes ownership of the posted
    // event and queues it, so the removal is handled after the step that is running now, not
    // inside it.
    if (auto* machine = state->machine())
        machine->postEvent(new DeviceTransitionEvent(DeviceTransitionEvent::DescriptorChanged, slot,
                                                     QVariant::fromValue(osr::devices::SlotStatus::Empty)));
}

} // namespace

// The base class is initialised first and gets its own copy of the pointer; the move into the
// private part comes after that.
PelquinWorkflow::PelquinWorkflow(Device& device, std::shared_ptr<data::assay::pelquin::PelquinAssay> assay)
    : BaseWorkflow(device, assay)
    , d(std::make_unique<detail::PelquinWorkflowPrivate>(std::move(assay)))
{
    connect(&device, &Device::transientValue, this, [this](Device::DeviceFeature feature, QVariant const& value) {
        // Other features' transient values are ignored. A value that is no number becomes NaN,
        // which set_transient_value turns into the placeholder text.
        if (feature == measurement)
            set_transient_value(absorbance_of(value).value_or(std::numeric_limits<float>::quiet_NaN()));
    });
    set_readout_with_progress(true);
}

PelquinWorkflow::~PelquinWorkflow()
{
    // A virtual call in a destructor runs this class's version, so a subclass override of
    // reset_device_configuration has no effect here. A device that is gone or closed is left
    // alone.
    if (auto* reader = device(); reader && reader->isOpen()) {
        reader->clearFeatureErrors();
        reset_device_configuration();
    }
}

ReadoutsModel* PelquinWorkflow::measurement_model_ptr() const { return &d->readouts_model; }
ReadoutsModel& PelquinWorkflow::measurement_model() const { return d->readouts_model; }
QString PelquinWorkflow::transient_measurement_value() const { return d->transient_value; }
data::assay::pelquin::PelquinAssay& PelquinWorkflow::assay() const { return *d->assay; }

void PelquinWorkflow::set_transient_value(float value)
{
    // Rounding comes before the comparison: 0.1231 followed by 0.1232 gives "0.123" twice, and the
    // second value raises no signal. NaN gives "---".
    auto const text = data::format::number_to_string(
        value, {.format = 'f', .precision = 3, .truncate = false, .nan_text = QStringLiteral("---")});
    if (text == d->transient_value)
        return;
    d->transient_value = text;
    Q_EMIT transient_measurement_value_changed();
}

std::optional<float> PelquinWorkflow::absorbance_of(QVariant const& value)
{
    // A failed conversion also returns 0, which is a possible absorbance, so `ok` has to decide
    // and not the number.
    bool ok = false;
    auto const reading = value.toFloat(&ok);
    return ok ? std::optional{reading} : std::nullopt;
}

void PelquinWorkflow::fail_unreadable_readings(QState* state)
{
    // The predicate is the exact opposite of the one on the transitions that record a reading, so
    // a result matches one kind or the other, never both. The transition has no target: it does
    // not leave the state by itself, and fail_reading decides what follows.
    state->addTransition(new DeviceTransition(
        measurement, DeviceTransitionEvent::Executed,
        [](QVariant const& value) { return !detail::is_absorbance_reading(value); },
        [this](QVariant const& value) {
            fail_reading(QStringLiteral("the reader's value %1 is no absorbance").arg(value.toString()));
        }));
}

void PelquinWorkflow::measure_cuvette_already_in(QState* waiting)
{
    // The cuvette went in while no state took its insertion (before the machine ran, or during
    // another step), and the reading the reader made of it by itself may have gone the same way:
    // it is measured again. A reading of its own still on the way comes first and ends the
    // measuring; the second then finds the wait for the removal, which takes no reading.
    if (!post_slot_status_if_current(waiting, osr::devices::SlotStatus::Occupied))
        return;
    if (auto* reader = device())
        reader->execute(measurement);
}

// Emits a signal and removes nothing itself; the removal is done by a transition set up with
// add_remove_last_entry_transition, if an active state has one for that signal. The count comes
// from the assay, which in the first readout learns of a sample with its reading: while the second
// sample still waits for its cuvette the count is 1, and delete_first_sample goes out.
void PelquinWorkflow::delete_last_measurement()
{
    auto const samples = d->readouts_model.current_readouts_sample_count();
    if (samples > 1)
        Q_EMIT helper().delete_subsequent_sample();
    else if (samples == 1)
        Q_EMIT helper().delete_first_sample();
    else
        Q_EMIT helper().delete_non_sample();
}

void PelquinWorkflow::set_initial_device_configuration()
{
    auto* reader = device();
    if (!reader)
        return;
    // The configuration is built anew from the protocol, so settings the reader had before are not
    // carried over, unlike in reset_device_configuration.
    auto const protocol = d->assay->protocol();
    osr::devices::AbsorbanceMeasurement_config config;
    config.setWavelengths({protocol->wavelength()});
    config.setAutoModeEnabled(protocol->automatic_measurement());
    reader->setConfiguration(measurement, QVariant::fromValue(config));
}

void PelquinWorkflow::reset_device_configuration()
{
    auto* reader = device();
    if (!reader)
        return;
    // Reads the present configuration and changes the automatic mode alone, so the wavelengths set
    // for the protocol stay as they are.
    auto config = reader->configuration(measurement).value<osr::devices::AbsorbanceMeasurement_config>();
    config.setAutoModeEnabled(true);
    reader->setConfiguration(measurement, QVariant::fromValue(config));
}

QString PelquinWorkflow::meta_device_configuration() const
{
    // A wavelength of 600 gives "600nm".
    return QStringLiteral("%1nm").arg(d->assay->protocol()->wavelength());
}

bool PelquinWorkflow::error_is_retryable() const
{
    auto const* reader = device();
    return reader && reader->hasFeature(calibration) && reader->descriptor(calibration).toBool()
           && reader->hasFeature(measurement);
}

void PelquinWorkflow::update_error_message()
{
    // The special text is for a reader that reports no error of its own but is not calibrated;
    // with an error code set, the description is left to the base class. The advice differs
    // because in automatic mode handling a cuvette is enough, while otherwise the user has to
    // start the initialisation.
    if (auto const* reader = device(); reader && reader->errorCode() == 0 && !reader->descriptor(calibration).toBool()) {
        if (d->assay->protocol()->automatic_measurement())
            //% "The reader is not initialised yet. Insert and remove a cuvette to initialise it."
            set_error_description(qtTrId("base-workflow-auto-device-not-initialized"));
        else
            //% "The reader is not initialised yet. Initialise it, then retry."
            set_error_description(qtTrId("base-workflow-device-not-initialized"));
    }
    BaseWorkflow::update_error_message();
}

PelquinWorkflow::MeasurementGroup PelquinWorkflow::make_wait_measure_wait_states(ReadoutsModel::WellLabelType type,
                                                                                 QState* parent, QState* next,
                                                                                 bool automatic)
{
    // The type is turned into a label when the waiting state is entered, not here, so a group that
    // loops numbers each new sample by the readings stored at that moment.
    return make_group([this, type] { d->readouts_model.add_new_entry(type); }, parent, next, automatic);
}

PelquinWorkflow::MeasurementGroup PelquinWorkflow::make_wait_measure_wait_states(data::well_data::Label const& label,
                                                                                 QState* parent, QState* next,
                                                                                 bool automatic)
{
    // The label is captured by value because the function runs long after the caller's reference
    // may have ended.
    return make_group([this, label] { d->readouts_model.add_new_entry(label); }, parent, next, automatic);
}

// Without automatic measurement the path is waiting, measuring, continuation; with it, the removal
// state comes before the continuation. The states are children of `parent` or of the group, so Qt
// deletes them along with it.
PelquinWorkflow::MeasurementGroup PelquinWorkflow::make_group(std::function<void()> open_entry, QState* parent,
                                                              QState* next, bool automatic)
{
    auto& model = d->readouts_model;
    auto* group = new QState(parent);
    auto* measuring = new QState(group);
    measuring->setObjectName(QStringLiteral("measuring"));
    readout::detail::add_state_debugger(measuring);
    connect(measuring, &QState::entered, this, [&model] { model.set_status_for_current_entry(ReadoutsModel::Measuring); });

    auto* waiting = new QState(group);
    // A transition that targets the group therefore starts with the wait, which opens the entry.
    group->setInitialState(waiting);
    waiting->setObjectName(automatic ? QStringLiteral("waiting for cuvette") : QStringLiteral("waiting for measurement start"));
    readout::detail::add_state_debugger(waiting);
    if (automatic) {
        auto* inserted = new DeviceTransition(slot, DeviceTransitionEvent::DescriptorChanged,
                                              [](QVariant const& value) { return slot_is(value, osr::devices::SlotStatus::Occupied); },
                                              {});
        inserted->setTargetState(measuring);
        waiting->addTransition(inserted);
    } else {
        // The reader is started by the transition's action, and the measuring state entered by the
        // same transition is the one that takes the result.
        auto* start = new utility::SignalTransition(&helper(), &readout::detail::BaseSignalHelper::measure, [this] {
            if (auto* reader = device())
                reader->execute(measurement);
        });
        start->setTargetState(measuring);
        waiting->addTransition(start);
    }
    connect(waiting, &QState::entered, this, [this, &model, open_entry = std::move(open_entry), automatic, waiting] {
        // A retry after a failed re-measure comes back here: the cuvette keeps the reading it had.
        if (automatic && model.current_entry_has_reading()) {
            // Triggers the `kept` transition below. Without the return, open_entry would find an
            // entry with a reading and drop that reading from the assay.
            Q_EMIT helper().reading_kept();
            return;
        }
        // add_new_entry sets WaitingForCuvette in either mode, so the status for the manual mode
        // has to be set after it. Coming back here without a reading replaces the open entry in
        // its row and adds no second one.
        open_entry();
        model.set_status_for_current_entry(automatic ? ReadoutsModel::WaitingForCuvette
                                                     : ReadoutsModel::WaitingForMeasurementTrigger);
        // Comes last, so that the entry exists before anything can be measured into it.
        if (automatic)
            measure_cuvette_already_in(waiting);
    });

    // Has to run behind the is_absorbance_reading predicate, since the optional is dereferenced
    // unchecked. The result goes in before the status: Done clears the pending entry, and the
    // model would then ignore the value.
    auto const record = [this, &model](QVariant const& value, ReadoutsModel::EntryStatus status) {
        model.set_measurement_result_for_current_entry(*absorbance_of(value));
        model.set_status_for_current_entry(status);
    };
    auto* measured = new DeviceTransition(measurement, DeviceTransitionEvent::Executed,
                                          DeviceTransition::Predicate(detail::is_absorbance_reading),
                                          [this, record, automatic](QVariant const& value) {
                                              // The live value goes back to "---" once the final
                                              // reading is in the list.
                                              set_transient_value(std::numeric_limits<float>::quiet_NaN());
                                              record(value, automatic ? ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure
                                                                      : ReadoutsModel::Done);
                                          });
    measuring->addTransition(measured);
    fail_unreadable_readings(measuring);

    // With no `next` the group loops to its own waiting state, which opens another entry each time
    // round; this is how an open-ended series of samples is measured.
    QState* continuation = next ? next : waiting;
    if (!automatic) {
        measured->setTargetState(continuation);
        return {group, waiting, nullptr};
    }

    // In automatic mode the waiting state accepts readings too (see `measured_early`), so an
    // unreadable one has to fail there as well.
    fail_unreadable_readings(waiting);
    // Whether the cuvette being measured was taken out before its reading came. The next one may
    // be in by then: the slot does not tell.
    auto const taken_out = std::make_shared<bool>(false);
    // Cleared on each entry, so a re-measure does not inherit the flag of an earlier measurement.
    // The flag is shared because the lambdas that use it outlive this function.
    connect(measuring, &QState::entered, this, [taken_out] { *taken_out = false; });
    // Without a target the transition sets the flag and stays in measuring, where the outstanding
    // reading is still awaited.
    measuring->addTransition(new DeviceTransition(slot, DeviceTransitionEvent::DescriptorChanged,
                                                  [](QVariant const& value) { return slot_is(value, osr::devices::SlotStatus::Empty); },
                                                  [taken_out](QVariant const&) { *taken_out = true; }));
    // A child of `parent`, beside the group and not inside it: transitions set on the group do not
    // apply here, which is why the caller gets this state separately.
    auto* removal = new QState(parent);
    removal->setObjectName(QStringLiteral("waiting for cuvette removal or remasure"));
    readout::detail::add_state_debugger(removal);
    measured->setTargetState(removal);

    // The reader measured on its own while the workflow still waited for the cuvette.
    auto* measured_early = new DeviceTransition(measurement, DeviceTransitionEvent::Executed,
                                                DeviceTransition::Predicate(detail::is_absorbance_reading),
                                                [record](QVariant const& value) {
                                                    record(value, ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);
                                                });
    measured_early->setTargetState(removal);
    waiting->addTransition(measured_early);

    // The action runs before the next state is entered. Closing the entry at this point makes the
    // following add_new_entry insert a new row; were it still open, its reading would be dropped
    // as one being started over.
    auto* removed = new DeviceTransition(slot, DeviceTransitionEvent::DescriptorChanged,
                                         [](QVariant const& value) { return slot_is(value, osr::devices::SlotStatus::Empty); },
                                         [&model](QVariant const&) { model.set_status_for_current_entry(ReadoutsModel::Done); });
    removed->setTargetState(continuation);
    removal->addTransition(removed);
    // A cuvette taken out before its reading came (or during an error) ends the entry at once, also
    // when the next one went in meanwhile: that one gets an entry and a reading of its own.
    connect(removal, &QState::entered, this, [this, removal, taken_out] {
        // Reading the flag also clears it, so a later entry into this state goes by the slot's
        // real status again.
        if (std::exchange(*taken_out, false))
            post_removal(removal);
        else
            post_slot_status_if_current(removal, osr::devices::SlotStatus::Empty);
    });

    // Back to waiting for the removal (or another re-measure).
    auto* kept = new utility::SignalTransition(&helper(), &readout::detail::BaseSignalHelper::reading_kept,
                                               [&model] {
                                                   model.set_status_for_current_entry(
                                                       ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);
                                               });
    // The failed re-measure left the entry at Measuring; the action above puts its status back
    // before the removal state is entered.
    kept->setTargetState(removal);
    waiting->addTransition(kept);

    // The old reading stays in the assay until the new one arrives and replaces it, so a failed
    // re-measure loses nothing.
    auto* remeasure = new utility::SignalTransition(&helper(), &readout::detail::BaseSignalHelper::measure, [this] {
        if (auto* reader = device())
            reader->execute(measurement);
    });
    remeasure->setTargetState(measuring);
    removal->addTransition(remeasure);
    return {group, waiting, removal};
}

void PelquinWorkflow::add_remove_last_entry_transition(QState* source, void (readout::detail::BaseSignalHelper::*signal)(),
                                                       QAbstractState* target)
{
    // A missing state means no transition, so the null removal state of a manual group can be
    // passed in as it is.
    if (!source || !target)
        return;
    // The entry is removed in the action, before the target is entered; a waiting state as target
    // then opens its new entry on the shortened list.
    auto* transition = new utility::SignalTransition(&helper(), signal, [this] { d->readouts_model.remove_last_entry(); });
    transition->setTargetState(target);
    source->addTransition(transition);
}

} // namespace readout::pelquin

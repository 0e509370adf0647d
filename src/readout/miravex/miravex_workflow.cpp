/*
 * Implements the part of a readout step that does not depend on endpoint or kinetic mode. A
 * derived workflow creates the four step states, connects its own entry actions and has the plate
 * and orientation transitions wired; it then fills the measuring state with a chain of one link
 * per filter set. Each link configures the reader, accepts only results holding its set and passes
 * them to the caller's callbacks, which turn them into plate readings through well_readings.
 * Protocol and device are looked up afresh on use instead of being cached.
 */
#include "readout/miravex/miravex_workflow.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "devices/orientation_result.h"
#include "devices/slot_status.h"
#include "readout/detail/base_signal_helper.h"
#include "readout/workflow_build_context.h"
#include "utility/device_transition.h"
#include "utility/signal_transition.h"

#include <QState>

#include <limits>

namespace readout::miravex {

namespace {

using osr::devices::Device;
using osr::devices::Orientation_result;
using osr::devices::SlotStatus;
using utility::DeviceTransition;
using utility::DeviceTransitionEvent;
using Orientation = osr::foundation::data::module::v1::MiravexReadoutConfig::Orientation;

bool slot_holds_plate(QVariant const& value)
{
    // The type is tested first, so a value that is no slot status counts as no plate and the
    // workflow keeps waiting.
    return value.canConvert<SlotStatus>() && value.value<SlotStatus>() == SlotStatus::Occupied;
}

// A reader whose optics sit below the plate (top side) reads from the bottom.
bool orientation_matches(Orientation wanted, QVariant const& value)
{
    // Bottom matches when topSide is true, and Top matches when it is false. Auto matches neither,
    // so callers have to leave out the check for Auto, or it could never succeed.
    auto const top_side = value.value<Orientation_result>().topSide();
    return (wanted == Orientation::Bottom && top_side) || (wanted == Orientation::Top && !top_side);
}

QString orientation_text(bool top)
{
    return top ? qtTrId("workflow-orientation-top") : qtTrId("workflow-orientation-bottom");
}

} // namespace

template<class Base>
MiravexWorkflow<Base>::MiravexWorkflow(Device& device, std::shared_ptr<data::assay::miravex::MiravexAssay> assay,
                                       std::shared_ptr<readout::PlateWarningService> service)
    : Base(device, std::move(assay), std::move(service))
{
    // Positions matter: show_sub_step is called with 0 for the plate, 1 for the orientation and 2
    // for the readout. The descriptions below have to keep the same order.
    sub_step_names_ = {
        qtTrId("workflow-sub-step-insert-sample-plate"),
        //% "Check Orientation"
        qtTrId("workflow-sub-step-check-device-orientation"),
        //% "Readout"
        qtTrId("workflow-sub-step-readout"),
    };
    sub_step_descriptions_ = {
        qtTrId("workflow-sub-step-insert-sample-plate-description"),
        //% "The device checks whether it reads the plate from the side the protocol asks for."
        qtTrId("workflow-sub-step-check-device-orientation-description"),
        //% "The plate is measured with every filter set of the protocol."
        qtTrId("workflow-sub-step-readout-description"),
    };
}

template<class Base>
MiravexWorkflow<Base>::~MiravexWorkflow() = default;

// Intentionally empty override: this class has no configuration step to undo.
template<class Base>
void MiravexWorkflow<Base>::reset_device_configuration()
{
}

template<class Base>
void MiravexWorkflow<Base>::set_initial_device_configuration()
{
    auto* reader = this->device();
    if (!reader)
        return;
    // Each chain link configures its own set again on its turn, so this covers only the time
    // before the first link. Without a match the reader's configuration is left untouched.
    if (auto const matched = match_filter_sets(*reader, protocol()); !matched.empty())
        configure_filter_set(*reader, protocol(), matched.front().index);
}

template<class Base>
QString MiravexWorkflow<Base>::meta_device_configuration() const
{
    return QString::fromStdString(describe_filter_sets(protocol()));
}

template<class Base>
bool MiravexWorkflow<Base>::error_is_retryable() const
{
    auto const* reader = this->device();
    return reader && reader->hasFeature(Device::DF_FluorescenceMeasurement);
}

// The cast is unchecked. It relies on the assay holding a Miravex protocol and on protocol_base
// not being null.
template<class Base>
data::protocol::miravex::MiravexProtocol const& MiravexWorkflow<Base>::protocol() const
{
    // The assay holds the run's protocol for the workflow's whole life.
    return static_cast<data::protocol::miravex::MiravexProtocol const&>(*this->base_assay().protocol_base());
}

// Matched anew on each call against the current device, so the answer can change when the device
// does. A null device gives an empty list, just like a reader that lacks one of the sets.
template<class Base>
std::vector<MatchedFilterSet> MiravexWorkflow<Base>::matched_filter_sets() const
{
    auto const* reader = this->device();
    return reader ? match_filter_sets(*reader, protocol()) : std::vector<MatchedFilterSet>{};
}

template<class Base>
QState* MiravexWorkflow<Base>::make_unmatched_filter_set_state(WorkflowBuildContext const& context)
{
    // Tested first because a protocol without filter sets also produces an empty match, yet needs
    // a different message from one whose sets the reader does not offer.
    if (protocol().filter_sets().empty())
        return this->make_invalid_configuration_state(
            context, QT_TRID_NOOP("no-filter-set-selected"),
            //% "Select a filter set the connected reader offers in protocol setup."
            QT_TRID_NOOP("no-filter-set-selected-mitigation"));
    return this->make_invalid_configuration_state(
        context, QT_TRID_NOOP("device-error-incompatible-filter-set"),
        //% "Run the protocol on a reader that offers its filter set."
        QT_TRID_NOOP("filter-set-not-offered-mitigation"));
}

template<class Base>
QList<QString> const& MiravexWorkflow<Base>::sub_step_names() const
{
    return sub_step_names_;
}

template<class Base>
void MiravexWorkflow<Base>::show_sub_step(int index)
{
    this->set_current_sub_step(index);
    // QList::value returns an empty string for an index out of range, where operator[] would
    // require a valid one.
    this->set_current_sub_step_description(sub_step_descriptions_.value(index));
}

template<class Base>
QState* MiravexWorkflow<Base>::make_measurement_chain(Feature feature, QState* parent, QAbstractState* done,
                                                      OnReading on_executed, OnReading on_transient)
{
    std::vector<PlateWorkflow::ChainLink> links;
    auto const key = PlateWorkflow::feature_key(feature);
    // The index is the reader's own, not the position in the protocol. A set matched to index 3
    // gets a link name ending in "-FS3", even if it is the first link.
    for (auto const& [index, set] : matched_filter_sets()) {
        PlateWorkflow::ChainLink link;
        link.name = QStringLiteral("%1-FS%2").arg(key).arg(index);
        // The device is fetched when the link runs, not when the chain is built, so a reader that
        // has gone by then is skipped instead of being reached through a stale pointer.
        link.configure = [this, index] {
            if (auto* reader = this->device())
                configure_filter_set(*reader, protocol(), index);
        };
        // Keeps a result for another filter set from being taken as this link's reading.
        link.holds_reading = [index](QVariant const& value) { return holds_filter_set(value, index); };
        // Set and index are captured by value because the matched list is a temporary that ends
        // with the loop. An empty callback leaves the link's handler unset.
        if (on_executed)
            link.on_result = [on_executed, set, index](QVariant const& value) { on_executed(set, index, value); };
        if (on_transient)
            link.on_transient = [on_transient, set, index](QVariant const& value) { on_transient(set, index, value); };
        links.push_back(std::move(link));
    }
    return this->make_link_chain(feature, parent, done, std::move(links));
}

template<class Base>
data::assay::PlateMeasurement MiravexWorkflow<Base>::well_readings(FilterSet const& set, std::uint8_t index,
                                                                   QVariant const& value) const
{
    data::assay::PlateMeasurement plate{make_well_measurements(set, index, value)};
    auto const& labels = this->plate_assay()->assigned_labels();
    // Blanked wells stay in the list, so positions still correspond to wells. With labels for
    // wells 0 and 1, the second of them unset, and three readings, only the first value survives:
    // the second has no label and the third lies beyond the labels. The size test has to come
    // first, as it guards the access to labels[well].
    for (std::size_t well = 0; well < plate.values.size(); ++well)
        if (well >= labels.size() || !labels[well])
            plate.values[well].value = std::numeric_limits<double>::quiet_NaN();
    return plate;
}

template<class Base>
typename MiravexWorkflow<Base>::MiravexStates MiravexWorkflow<Base>::make_miravex_step_states(WorkflowBuildContext const& context,
                                                                                              char const* measuring_name)
{
    // The order of this list is the order in which the states are unpacked into MiravexStates
    // below, so a state inserted here shifts the others.
    auto const states = this->make_step_states(context, {{"await-plate", false},
                                                         {"check-device-orientation", false},
                                                         {"fix-device-orientation", false},
                                                         {measuring_name, true}});
    return {states[0], states[1], states[2], states[3]};
}

template<class Base>
void MiravexWorkflow<Base>::wire_plate_and_orientation(MiravexStates const& states, bool automatic)
{
    auto& helper = this->helper();
    auto const* reader = this->device();
    auto const wanted = protocol().orientation();
    // Decided once, while the step is built. Without a reader, without the orientation feature or
    // with Auto, the plate wait leads straight to measuring.
    auto const check_wanted = reader && reader->hasFeature(Device::DF_ReadoutOrientation) && wanted != Orientation::Auto;
    auto* after_plate = check_wanted ? states.check_orientation : states.measuring;

    if (automatic) {
        // The plate going in, or the slot status asked for on entry telling it is in already.
        for (auto const type : {DeviceTransitionEvent::DescriptorChanged, DeviceTransitionEvent::Executed}) {
            // Both transitions share the predicate and the target, so whichever event first
            // reports an occupied slot moves the step on. An event reporting an empty slot leaves
            // the state waiting.
            auto* inserted = new DeviceTransition(Device::DF_SlotStatus, type, DeviceTransition::Predicate(&slot_holds_plate), {});
            inserted->setTargetState(after_plate);
            states.await_plate->addTransition(inserted);
        }
    } else {
        auto* confirmed = new utility::SignalTransition(&helper, &readout::detail::BaseSignalHelper::confirm,
                                                        [this] { this->set_needs_confirmation(false); });
        confirmed->setTargetState(after_plate);
        states.await_plate->addTransition(confirmed);
    }
    // The check and fix states get no transitions here in this case; nothing wired in this method
    // leads to them.
    if (!check_wanted)
        return;

    QObject::connect(states.check_orientation, &QState::entered, this, [this] {
        this->set_needs_confirmation(false);
        show_sub_step(1);
        this->set_kinetic_startable(false);
        this->execute(Device::DF_ReadoutOrientation);
    });
    // This predicate and the one below are exact opposites, so an executed orientation query
    // always takes exactly one of the two transitions. Wanted is captured by value because the
    // handlers outlive this call.
    auto* matches = new DeviceTransition(Device::DF_ReadoutOrientation, DeviceTransitionEvent::Executed,
                                         [wanted](QVariant const& value) { return orientation_matches(wanted, value); }, {});
    matches->setTargetState(states.measuring);
    states.check_orientation->addTransition(matches);
    auto* differs = new DeviceTransition(Device::DF_ReadoutOrientation, DeviceTransitionEvent::Executed,
                                         [wanted](QVariant const& value) { return !orientation_matches(wanted, value); },
                                         {});
    differs->setTargetState(states.fix_orientation);
    states.check_orientation->addTransition(differs);

    QObject::connect(states.fix_orientation, &QState::entered, this, [this, wanted] {
        this->set_needs_confirmation(true);
        auto const* device = this->device();
        // Negated because topSide describes where the optics sit, not the side being read. If
        // Bottom is wanted and topSide is false, the text asks for bottom and reports the device
        // as set to top.
        auto const reader_top = device && !device->descriptor(Device::DF_ReadoutOrientation).template value<Orientation_result>().topSide();
        //% "The protocol asks for %1, but the device is set to %2. Change the device's orientation, then confirm."
        this->set_current_sub_step_description(qtTrId("workflow-sub-step-check-device-orientation-missmatch-description")
                                                   .arg(orientation_text(wanted == Orientation::Top), orientation_text(reader_top)));
    });
    // The confirmation leads back to the check and not on to measuring, so the orientation is
    // queried again and the user stays in this loop until it matches.
    states.fix_orientation->addTransition(&helper, &readout::detail::BaseSignalHelper::confirm, states.check_orientation);
}

// The member definitions live in this source file, so each base needs an instantiation here to
// link. A further base also needs its extern declaration in the header.
template class MiravexWorkflow<PlateWorkflow>;
template class MiravexWorkflow<KineticPlateWorkflow>;

} // namespace readout::miravex

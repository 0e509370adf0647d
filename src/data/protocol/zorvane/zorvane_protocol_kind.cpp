/*
 * Describes the Zorvane readers and their protocol to the registries: two reader types that share
 * one driver, and one protocol kind made up largely of callbacks. Those that receive a
 * BaseProtocol cast it to ZorvaneProtocol and use its settings to decide which readers fit, what
 * blocks a run and what is wrong. The watch functions tie a caller's callback to the signals after
 * which such an answer has to be asked for again.
 */
#include "data/protocol/zorvane/zorvane_protocol_kind.h"

#include "data/protocol/errors/protocol_checks.h"
#include "data/protocol/protocol_kinds.h"
#include "data/protocol/zorvane/zorvane_defaults.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol_checks.h"
#include "data/protocol/zorvane/zorvane_protocol_manager.h"
#include "data/protocol/undecided/typed_protocol.h"
#include "device/reader_types.h"

#include "devices/device.h"

#include <algorithm>

namespace data::protocol::zorvane {

namespace {

using DeviceType = ProtocolKind::DeviceType;

// The lookup hands over only protocols of this class.
ZorvaneProtocol const& zorvane(BaseProtocol const& protocol)
{
    // The cast is unchecked: a protocol of another class would be undefined behaviour, so these
    // callbacks may serve this kind alone.
    return static_cast<ZorvaneProtocol const&>(protocol);
}

// Returns a predicate that holds copies of the wavelengths. It stays usable after the protocol
// changes or goes, but answers for the settings at the time of this call.
ReaderModel::Compatibility compatibility(BaseProtocol const& protocol)
{
    auto const& typed = zorvane(protocol);
    return [wavelengths = typed.wavelengths(), reference = typed.reference_wavelength()](
               osr::devices::Device const* reader, DeviceType type) {
        if (type != DeviceType::Zorvane && type != DeviceType::ZorvaneAuto)
            return false;
        auto const offered = offered_absorbance_wavelengths(*reader);
        // Signals {405, 450} with reference -1 need a reader that offers both. Without a signal
        // all_of is true, and only the reference counts.
        return std::ranges::all_of(wavelengths, [&offered](int wavelength) { return offered.contains(wavelength); })
               && (reference < 0 || offered.contains(reference));
    };
}

// QT_TRID_NOOP only marks the id for extraction and leaves translating to the caller; null means
// that nothing blocks the run.
char const* run_blocker(BaseProtocol const& protocol)
{
    return zorvane(protocol).wavelengths().empty() ? QT_TRID_NOOP("protocol-error-no-wavelength") : nullptr;
}

// These two signals cover the values that compatibility() copies. The receiver is the context of
// both connections, so they end when it is destroyed.
void watch_reader_needs(BaseProtocol const& protocol, QObject* receiver, std::function<void()> const& changed)
{
    QObject::connect(&zorvane(protocol), &ZorvaneProtocol::wavelengths_changed, receiver, changed);
    QObject::connect(&zorvane(protocol), &ZorvaneProtocol::reference_wavelength_changed, receiver, changed);
}

// protocol_errors() also looks at the fitting method and the plate, hence one signal more than for
// the reader match.
void watch_checked(BaseProtocol const& protocol, QObject* receiver, std::function<void()> const& changed)
{
    watch_reader_needs(protocol, receiver, changed);
    QObject::connect(&zorvane(protocol), &plate::PlateProtocol::predefined_parameters_changed, receiver, changed);
}

errors::ProtocolChecks const checks{
    .errors = [](BaseProtocol const& protocol) { return protocol_errors(zorvane(protocol)); },
    .device_errors = [](BaseProtocol const& protocol, std::shared_ptr<osr::devices::Device> device) {
        return protocol_device_errors(zorvane(protocol), std::move(device));
    },
    .watch = &watch_checked,
};

} // namespace

void register_protocol_kind()
{
    constexpr auto driver = "com.ostrel.zorvane";
    // The automated variant has, or describes, the plate presence feature; it handles its plate
    // itself, so the plate's presence is not polled during its readouts.
    device::register_reader_type({
        .type = DeviceType::ZorvaneAuto,
        .driver = driver,
        .variant_feature = osr::devices::Device::DF_PlatePresence,
        .watches_plate_slot = true,
    });
    device::register_reader_type({
        .type = DeviceType::Zorvane,
        .driver = driver,
        .watches_plate_slot = true,
        .polls_plate_presence = true,
    });
    data::protocol::register_protocol_kind(ProtocolKind{
        .type_id = protocol_type_id,
        .type = ProtocolKind::Type::Zorvane,
        .document = &ZorvaneProtocol::staticMetaObject,
        .run_blocker = &run_blocker,
        .list = &list_actions<ZorvaneProtocolManager, ZorvaneProtocol>,
        // The application offers no Zorvane protocols, so it keeps none: the type offers no
        // KeptProtocols.
        .capabilities = {
            ReaderModel{
                .name = "Zorvane",
                .device_types = {DeviceType::Zorvane, DeviceType::ZorvaneAuto},
                .lists_readers_without_protocol = false,
                .compatibility = &compatibility,
                .watch_reader_needs = &watch_reader_needs,
                .for_reader = [](osr::devices::Device const&) -> std::shared_ptr<BaseProtocol> {
                    // The reader is ignored: the new protocol has no wavelength, so run_blocker()
                    // holds it back until one is set.
                    return std::make_shared<ZorvaneProtocol>();
                },
            },
            checks,
            SelectableType{
                .method_name = &ZorvaneProtocol::q_protocol_method_static,
                .container_name = &ZorvaneProtocol::q_protocol_container_static,
                .add_from_undecided = &undecided::add_typed<ZorvaneProtocolManager, ZorvaneProtocol>,
            },
        },
    });
}

} // namespace data::protocol::zorvane

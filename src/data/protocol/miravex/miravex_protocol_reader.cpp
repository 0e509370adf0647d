/*
 * Registers a ProtocolReader entry whose callbacks match Miravex protocols to readers, name what
 * blocks a run and supply the checks. Matching compares a copy of the protocol's filter sets with
 * those the reader's descriptor lists. The watch functions forward protocol signals to a receiver,
 * which can then ask again.
 */
#include "data/protocol/miravex/miravex_protocol_reader.h"

#include "data/protocol/miravex/miravex_defaults.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/errors/protocol_checks.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_readers.h"

#include "devices/device.h"
#include "devices/fluorescence_measurement.h"

#include <algorithm>

namespace data::protocol::miravex {

namespace {

using DeviceType = ProtocolReader::DeviceType;
using osr::devices::Device;

// The lookup hands over only protocols of this class.
MiravexProtocol const& miravex(BaseProtocol const& protocol)
{
    return static_cast<MiravexProtocol const&>(protocol);
}

ProtocolReader::Compatibility compatibility(BaseProtocol const& protocol)
{
    // Capturing by value fixes the filter sets at the time of this call; later edits need a new
    // predicate.
    return [filter_sets = miravex(protocol).filter_sets()](Device const* reader, DeviceType type) {
        // Without the empty test, all_of would accept a protocol that has no filter sets.
        if (filter_sets.empty() || type != DeviceType::Miravex || !reader->hasFeature(Device::DF_FluorescenceMeasurement))
            return false;
        auto const offered = reader->descriptor(Device::DF_FluorescenceMeasurement)
                                 .value<osr::devices::FluorescenceMeasurement_descriptor>()
                                 .filterSets();
        return std::ranges::all_of(filter_sets, [&offered](auto const& needed) {
            return std::ranges::any_of(offered, [&needed](auto const& filter_set) { return needed == filter_set; });
        });
    };
}

char const* run_blocker(BaseProtocol const& protocol)
{
    // Yields a text id for later translation, or null when at least one filter set is stored.
    return miravex(protocol).filter_sets().empty() ? QT_TRID_NOOP("no-filter-set-selected") : nullptr;
}

void watch_reader_needs(BaseProtocol const& protocol, QObject* receiver, std::function<void()> const& changed)
{
    // With the receiver as context object, Qt drops the connection once either side is destroyed.
    QObject::connect(&miravex(protocol), &MiravexProtocol::filter_sets_changed, receiver, changed);
}

void watch_checked(BaseProtocol const& protocol, QObject* receiver, std::function<void()> const& changed)
{
    watch_reader_needs(protocol, receiver, changed);
    // Checks depend on more than the filter sets, so changes to the predefined parameters are
    // forwarded as well.
    QObject::connect(&miravex(protocol), &PlateProtocol::predefined_parameters_changed, receiver, changed);
}

// The registered entry keeps a pointer to this object, so it needs static storage duration.
ProtocolChecks const checks{
    .errors = [](BaseProtocol const& protocol) { return detect_protocol_errors(miravex(protocol)); },
    .device_errors = [](BaseProtocol const& protocol, std::shared_ptr<Device> device) {
        return detect_protocol_device_errors(miravex(protocol), std::move(device));
    },
    .watch = &watch_checked,
};

} // namespace

void register_protocol_reader()
{
    data::protocol::register_protocol_reader(ProtocolReader{
        .type_id = protocol_type_id,
        .document = &MiravexProtocol::staticMetaObject,
        .device_types = {DeviceType::Miravex},
        .compatibility = &compatibility,
        .run_blocker = &run_blocker,
        .watch_reader_needs = &watch_reader_needs,
        .checks = &checks,
    });
}

} // namespace data::protocol::miravex

/*
 * Turns the state of a protocol into findings, once for the protocol alone and once against a
 * reader. Local predicates decide on the filter sets, while shared helpers append what they find
 * about the fitting method and the plate. Both functions build a new result on each call and keep
 * no state between calls.
 */
#include "data/protocol/miravex/miravex_protocol_checks.h"

#include "data/protocol/errors/common_checks.h"
#include "data/protocol/miravex/miravex_protocol.h"

#include "devices/device.h"
#include "devices/fluorescence_measurement.h"

#include <algorithm>

namespace data::protocol::miravex {

namespace {

bool check_filter_set_error(MiravexProtocol const& protocol)
{
    return protocol.filter_sets().empty();
}

bool check_filter_set_mismatch_error(MiravexProtocol const& protocol, errors::DevicePtr const& device)
{
    auto const filter_sets = protocol.filter_sets();
    // Without a reader or a stored set there is nothing to compare; protocol_errors() already
    // reports the missing set.
    if (!device || filter_sets.empty())
        return false;
    if (!device->hasFeature(osr::devices::Device::DF_FluorescenceMeasurement))
        return true;
    auto const offered = device->descriptor(osr::devices::Device::DF_FluorescenceMeasurement)
                             .value<osr::devices::FluorescenceMeasurement_descriptor>()
                             .filterSets();
    // One unmatched set is enough: with 470-490/510-530 stored and only 480-490/510-530 offered,
    // the lower excitation bounds differ and the result is true.
    return std::ranges::any_of(filter_sets, [&offered](auto const& filter_set) {
        return std::ranges::none_of(offered, [&filter_set](auto const& device_set) { return same_bounds(filter_set, device_set); });
    });
}

} // namespace

errors::ProtocolErrors protocol_errors(MiravexProtocol const& protocol)
{
    using Type = errors::ProtocolError::Type;
    errors::ProtocolErrors findings;
    if (check_filter_set_error(protocol))
        //% "No Filter Set Selected"
        findings.insert(Type::General, qtTrId("no-filter-set-selected"));
    errors::emplace_fitting_method_error(findings, protocol);
    errors::plate::emplace_plate_errors(findings, protocol);
    return findings;
}

errors::ProtocolErrors protocol_device_errors(MiravexProtocol const& protocol,
                                              std::shared_ptr<osr::devices::Device> reader)
{
    errors::ProtocolErrors findings;
    if (check_filter_set_mismatch_error(protocol, reader))
        //% "The filter set of the protocol and the device differ"
        findings.insert(errors::ProtocolError::Type::General, qtTrId("device-error-incompatible-filter-set"));
    return findings;
}

} // namespace data::protocol::miravex

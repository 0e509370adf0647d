// The findings of a fluorescence plate protocol: its filter sets, then the plate checks.

#include "data/protocol/errors/detail/protocol_error_checks.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/errors/protocol_error_detection.h"

#include "devices/device.h"
#include "devices/fluorescence_measurement.h"

#include <algorithm>

namespace data::protocol {

namespace detail::mvx {

// An empty selection is the only case caught here; whether the reader offers the chosen sets is
// left to check_filter_set_mismatch_error.
bool check_filter_set_error(miravex::MiravexProtocol const& protocol)
{
    return protocol.filter_sets().empty();
}

bool check_fitting_method_error(miravex::MiravexProtocol const& protocol)
{
    return fitting_method_undefined(protocol);
}

// Compares the protocol's filter sets with those the reader offers. Without a device, or without
// any chosen set, there is nothing to compare; the empty selection is already a finding of
// detect_protocol_errors and is not reported a second time.
bool check_filter_set_mismatch_error(miravex::MiravexProtocol const& protocol, DevicePtr const& device)
{
    auto const filter_sets = protocol.filter_sets();
    if (!device || filter_sets.empty())
        return false;
    // A reader that cannot measure fluorescence fits no filter set, so this is decided before its
    // descriptor is read.
    if (!device->hasFeature(osr::devices::Device::DF_FluorescenceMeasurement))
        return true;
    auto const offered = device->descriptor(osr::devices::Device::DF_FluorescenceMeasurement)
                             .value<osr::devices::FluorescenceMeasurement_descriptor>()
                             .filterSets();
    // One set without an equal on the reader is enough: with A and B in the protocol and A and C
    // on the reader, B makes this true; with A alone it is false.
    return std::ranges::any_of(filter_sets, [&offered](auto const& filter_set) {
        return std::ranges::none_of(offered, [&filter_set](auto const& device_set) { return filter_set == device_set; });
    });
}

} // namespace detail::mvx

// The checks are independent, so one protocol can lack both a filter set and a fitting method.
ProtocolErrors detect_protocol_errors(miravex::MiravexProtocol const& protocol)
{
    using Type = ProtocolError::Type;
    ProtocolErrors errors;
    if (detail::mvx::check_filter_set_error(protocol))
        //% "No Filter Set Selected"
        errors.insert(Type::General, qtTrId("no-filter-set-selected"));
    if (detail::mvx::check_fitting_method_error(protocol))
        //% "The fitting method is missing"
        errors.insert(Type::FittingMethodUndefined, qtTrId("protocol-error-no-fitting-method"));
    // Adds the plate findings to the same collection, after the filter set and fitting checks.
    detail::plate::emplace_plate_errors(errors, protocol);
    return errors;
}

ProtocolErrors detect_protocol_device_errors(miravex::MiravexProtocol const& protocol,
                                             std::shared_ptr<osr::devices::Device> device)
{
    ProtocolErrors errors;
    if (detail::mvx::check_filter_set_mismatch_error(protocol, device))
        //% "The filter set of the protocol and the device differ"
        errors.insert(ProtocolError::Type::General, qtTrId("device-error-incompatible-filter-set"));
    return errors;
}

} // namespace data::protocol

// The findings of an absorbance plate protocol: its signal and reference wavelengths, then the
// plate checks.

#include "data/protocol/errors/detail/protocol_error_checks.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/zorvane/zorvane_protocol.h"

#include "devices/device.h"

#include <algorithm>
#include <set>

namespace data::protocol {

namespace detail::zrv {

// One unset entry spoils the whole list: 450 and 0 count as missing, just as an empty list does.
bool check_wavelength_error(zorvane::ZorvaneProtocol const& protocol)
{
    auto const wavelengths = protocol.wavelengths();
    return wavelengths.empty() || std::ranges::any_of(wavelengths, [](int wavelength) { return wavelength < 1; });
}

// Applies only to a protocol with a single signal wavelength. Signal 450 with reference 450 is a
// finding; signals 450 and 620 with reference 450 are not. Both values must be above 0, so an
// unset signal and an unset reference do not count as equal.
bool check_signal_equals_reference_error(zorvane::ZorvaneProtocol const& protocol)
{
    auto const wavelengths = protocol.wavelengths();
    auto const reference = protocol.reference_wavelength();
    return wavelengths.size() == 1 && wavelengths.front() > 0 && reference > 0 && reference == wavelengths.front();
}

// The set's insert reports false for a value it already holds, so 450, 620, 450 is caught at the
// third entry. Values below 1 are skipped: two unset entries are a missing wavelength, not a
// duplicate.
bool check_duplicate_signal_wavelengths_error(zorvane::ZorvaneProtocol const& protocol)
{
    std::set<int> seen;
    for (auto const wavelength : protocol.wavelengths())
        if (wavelength > 0 && !seen.insert(wavelength).second)
            return true;
    return false;
}

bool check_fitting_method_error(zorvane::ZorvaneProtocol const& protocol)
{
    return fitting_method_undefined(protocol);
}

// Compares only a complete list of signals; a missing wavelength is left to
// detect_protocol_errors.
bool check_wavelength_missmatch_error(zorvane::ZorvaneProtocol const& protocol, DevicePtr const& device)
{
    if (!device || check_wavelength_error(protocol))
        return false;
    auto const offered = supported_wavelengths(*device);
    auto const wavelengths = protocol.wavelengths();
    // Every signal wavelength has to be offered; the first one that is not settles the result.
    if (std::ranges::any_of(wavelengths, [&offered](int wavelength) { return !offered.contains(wavelength); }))
        return true;
    auto const reference = protocol.reference_wavelength();
    // The reference counts only beside a single signal, and a value below 1 means none is set. On
    // a reader with 405 and 450, signal 450 with reference 620 is a mismatch, while signals 405
    // and 450 with reference 620 are not.
    return wavelengths.size() == 1 && reference >= 1 && !offered.contains(reference);
}

} // namespace detail::zrv

// Several findings can stand together, but signals 450 and 450 with reference 450 give only the
// duplicate, as the reference check needs exactly one signal.
ProtocolErrors detect_protocol_errors(zorvane::ZorvaneProtocol const& protocol)
{
    using Type = ProtocolError::Type;
    namespace zrv = detail::zrv;
    ProtocolErrors errors;
    if (zrv::check_wavelength_error(protocol))
        //% "The wavelength is missing"
        errors.insert(Type::NoWavelength, qtTrId("protocol-error-no-wavelength"));
    if (zrv::check_signal_equals_reference_error(protocol))
        //% "Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD."
        errors.insert(Type::SignalEqualsReference, qtTrId("signal-wavelength-equals-reference"));
    if (zrv::check_duplicate_signal_wavelengths_error(protocol))
        //% "Each signal wavelength can only be added once."
        errors.insert(Type::DuplicateSignalWavelength, qtTrId("duplicate-signal-wavelength"));
    if (zrv::check_fitting_method_error(protocol))
        //% "The fitting method is missing"
        errors.insert(Type::FittingMethodUndefined, qtTrId("protocol-error-no-fitting-method"));
    detail::plate::emplace_plate_errors(errors, protocol);
    return errors;
}

ProtocolErrors detect_protocol_device_errors(zorvane::ZorvaneProtocol const& protocol,
                                             std::shared_ptr<osr::devices::Device> device)
{
    ProtocolErrors errors;
    if (detail::zrv::check_wavelength_missmatch_error(protocol, device))
        //% "The wavelengths of the protocol and the device differ"
        errors.insert(ProtocolError::Type::General, qtTrId("device-error-incompatible-wavelength"));
    return errors;
}

} // namespace data::protocol

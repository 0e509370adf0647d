/*
 * Turns the wavelength settings of a protocol into findings, for the protocol alone or against a
 * reader. Each wavelength check here is a predicate that reads the protocol through its getters;
 * the two public functions run them and collect the findings. A wavelength below 1 counts as none
 * throughout.
 */
#include "data/protocol/zorvane/zorvane_protocol_checks.h"

#include "data/protocol/errors/common_checks.h"
#include "data/protocol/zorvane/zorvane_protocol.h"

#include "devices/device.h"

#include <algorithm>
#include <set>

namespace data::protocol::zorvane {

namespace {

bool check_wavelength_error(ZorvaneProtocol const& protocol)
{
    auto const wavelengths = protocol.wavelengths();
    return wavelengths.empty() || std::ranges::any_of(wavelengths, [](int wavelength) { return wavelength < 1; });
}

// Looks at a single signal only, the one shape that lives with a reference: signal 450 with
// reference 450 is an error, signal 450 with -1 is not.
bool check_signal_equals_reference_error(ZorvaneProtocol const& protocol)
{
    auto const wavelengths = protocol.wavelengths();
    auto const reference = protocol.reference_wavelength();
    return wavelengths.size() == 1 && wavelengths.front() > 0 && reference > 0 && reference == wavelengths.front();
}

// insert() tells through its second member whether the value was new, so {405, 450, 405} fails at
// the third entry. Values below 1 are skipped, as check_wavelength_error() covers them.
bool check_duplicate_signal_wavelengths_error(ZorvaneProtocol const& protocol)
{
    std::set<int> seen;
    for (auto const wavelength : protocol.wavelengths())
        if (wavelength > 0 && !seen.insert(wavelength).second)
            return true;
    return false;
}

// Missing or invalid wavelengths are left to check_wavelength_error(), so one cause does not show
// up as a mismatch too. With 405 and 450 offered, signal 450 with reference 620 is a mismatch
// because of the reference.
bool check_wavelength_missmatch_error(ZorvaneProtocol const& protocol, errors::DevicePtr const& device)
{
    if (!device || check_wavelength_error(protocol))
        return false;
    auto const offered = errors::supported_wavelengths(*device);
    auto const wavelengths = protocol.wavelengths();
    if (std::ranges::any_of(wavelengths, [&offered](int wavelength) { return !offered.contains(wavelength); }))
        return true;
    auto const reference = protocol.reference_wavelength();
    return wavelengths.size() == 1 && reference >= 1 && !offered.contains(reference);
}

} // namespace

// The checks do not exclude one another: {450, 450, 0} yields both the no-wavelength and the
// duplicate finding.
errors::ProtocolErrors protocol_errors(ZorvaneProtocol const& protocol)
{
    using Type = errors::ProtocolError::Type;
    errors::ProtocolErrors findings;
    if (check_wavelength_error(protocol))
        errors::insert_no_wavelength_error(findings);
    if (check_signal_equals_reference_error(protocol))
        //% "Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD."
        findings.insert(Type::SignalEqualsReference, qtTrId("signal-wavelength-equals-reference"));
    if (check_duplicate_signal_wavelengths_error(protocol))
        //% "Each signal wavelength can only be added once."
        findings.insert(Type::DuplicateSignalWavelength, qtTrId("duplicate-signal-wavelength"));
    errors::emplace_fitting_method_error(findings, protocol);
    errors::plate::emplace_plate_errors(findings, protocol);
    return findings;
}

errors::ProtocolErrors protocol_device_errors(ZorvaneProtocol const& protocol,
                                              std::shared_ptr<osr::devices::Device> reader)
{
    errors::ProtocolErrors findings;
    if (check_wavelength_missmatch_error(protocol, reader))
        errors::insert_wavelength_mismatch_error(findings);
    return findings;
}

} // namespace data::protocol::zorvane

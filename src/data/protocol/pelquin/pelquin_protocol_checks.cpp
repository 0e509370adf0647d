/*
 * Turns the settings of a protocol into a set of findings and changes nothing in it. One entry
 * point judges the protocol by itself, the other against a reader; both start from an empty set
 * and add a finding for each check that applies. The checks are cut so that one cause is reported
 * once: a wavelength below 1 belongs to the first entry point and is not repeated as a mismatch by
 * the second.
 */
#include "data/protocol/pelquin/pelquin_protocol_checks.h"

#include "data/protocol/errors/common_checks.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include "devices/device.h"

#include <algorithm>
#include <cmath>

namespace data::protocol::pelquin {

namespace {

bool regression_with_standards(PelquinProtocol const& protocol)
{
    return protocol.analysis() == Analysis::Regression && protocol.with_standard();
}

bool check_wavelength_error(PelquinProtocol const& protocol)
{
    return protocol.wavelength() < 1;
}

// A NaN concentration marks a standard without a value.
bool check_fitting_standards_undefined_error(PelquinProtocol const& protocol)
{
    return regression_with_standards(protocol)
           && std::ranges::any_of(protocol.standards(),
                                  [](well_data::KnownLabel const& standard) { return std::isnan(standard.concentration); });
}

// standards() skips rows it cannot read, so a table holding only such rows counts as empty.
bool check_fitting_standards_empty_error(PelquinProtocol const& protocol)
{
    return regression_with_standards(protocol) && protocol.standards().empty();
}

// With standards switched off there is no table to fit, so the parameters themselves must be
// defined.
bool check_fitting_parameter_error(PelquinProtocol const& protocol)
{
    return protocol.analysis() == Analysis::Regression && !protocol.with_standard()
           && errors::any_fitting_parameter_undefined(protocol);
}

bool check_wavelength_missmatch_error(PelquinProtocol const& protocol, errors::DevicePtr const& device)
{
    // The null test comes first because the device is dereferenced below.
    if (!device || check_wavelength_error(protocol))
        return false;
    return !errors::supported_wavelengths(*device).contains(protocol.wavelength());
}

} // namespace

errors::ProtocolErrors protocol_errors(PelquinProtocol const& protocol)
{
    errors::ProtocolErrors findings;
    if (check_wavelength_error(protocol))
        errors::insert_no_wavelength_error(findings);
    errors::emplace_fitting_method_error(findings, protocol);
    if (check_fitting_standards_undefined_error(protocol))
        errors::insert_standards_undefined_error(findings);
    else if (check_fitting_standards_empty_error(protocol))
        errors::insert_standards_missing_error(findings);
    if (check_fitting_parameter_error(protocol))
        errors::insert_fitting_parameter_error(findings);
    return findings;
}

errors::ProtocolErrors protocol_device_errors(PelquinProtocol const& protocol,
                                              std::shared_ptr<osr::devices::Device> reader)
{
    errors::ProtocolErrors findings;
    if (check_wavelength_missmatch_error(protocol, reader))
        errors::insert_wavelength_mismatch_error(findings);
    return findings;
}

} // namespace data::protocol::pelquin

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

bool check_fitting_standards_undefined_error(PelquinProtocol const& protocol)
{
    return regression_with_standards(protocol)
           && std::ranges::any_of(protocol.standards(),
                                  [](well_data::KnownLabel const& standard) { return std::isnan(standard.concentration); });
}

bool check_fitting_standards_empty_error(PelquinProtocol const& protocol)
{
    return regression_with_standards(protocol) && protocol.standards().empty();
}

bool check_fitting_parameter_error(PelquinProtocol const& protocol)
{
    return protocol.analysis() == Analysis::Regression && !protocol.with_standard()
           && errors::any_fitting_parameter_undefined(protocol);
}

bool check_wavelength_missmatch_error(PelquinProtocol const& protocol, errors::DevicePtr const& device)
{
    if (!device || check_wavelength_error(protocol))
        return false;
    return !errors::supported_wavelengths(*device).contains(protocol.wavelength());
}

} // namespace

errors::ProtocolErrors protocol_errors(PelquinProtocol const& protocol)
{
    using Type = errors::ProtocolError::Type;
    errors::ProtocolErrors findings;
    if (check_wavelength_error(protocol))
        //% "The wavelength is missing"
        findings.insert(Type::NoWavelength, qtTrId("protocol-error-no-wavelength"));
    errors::emplace_fitting_method_error(findings, protocol);
    if (check_fitting_standards_undefined_error(protocol))
        //% "Not all standards are defined."
        findings.insert(Type::FittingStandardUndefined, qtTrId("protocol-error-standard-undefined"));
    else if (check_fitting_standards_empty_error(protocol))
        //% "No standards are defined."
        findings.insert(Type::FittingStandardUndefined, qtTrId("protocol-error-standard-missing"));
    if (check_fitting_parameter_error(protocol))
        //% "Not all fitting parameter are defined."
        findings.insert(Type::FittingParameterUndefined, qtTrId("protocol-error-fitting-parameter-undefined"));
    return findings;
}

errors::ProtocolErrors protocol_device_errors(PelquinProtocol const& protocol,
                                              std::shared_ptr<osr::devices::Device> reader)
{
    errors::ProtocolErrors findings;
    if (check_wavelength_missmatch_error(protocol, reader))
        //% "The wavelengths of the protocol and the device differ"
        findings.insert(errors::ProtocolError::Type::General, qtTrId("device-error-incompatible-wavelength"));
    return findings;
}

} // namespace data::protocol::pelquin

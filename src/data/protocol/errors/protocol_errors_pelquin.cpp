// The findings of a single-cuvette protocol: its one wavelength and its regression settings.

#include "data/protocol/errors/detail/protocol_error_checks.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/errors/protocol_error_detection.h"

#include "devices/device.h"

#include <algorithm>
#include <cmath>

namespace data::protocol {

namespace detail::plq {

namespace {

// Gates both standards checks. check_fitting_parameter_error asks for regression without standards
// instead, so a protocol can have findings about its standards or about its curve parameters, but
// not both.
bool regression_with_standards(pelquin::PelquinProtocol const& protocol)
{
    return protocol.analysis() == Analysis::Regression && protocol.with_standard();
}

} // namespace

// Any value below 1 counts as not chosen, so 0 and negative numbers are both caught.
bool check_wavelength_error(pelquin::PelquinProtocol const& protocol)
{
    return protocol.wavelength() < 1;
}

bool check_fitting_method_error(pelquin::PelquinProtocol const& protocol)
{
    return fitting_method_undefined(protocol);
}

// A concentration that is NaN marks a standard as undefined; 0 is a defined concentration and
// passes. An empty list gives false here, because any_of finds nothing in it.
bool check_fitting_standards_undefined_error(pelquin::PelquinProtocol const& protocol)
{
    return regression_with_standards(protocol)
           && std::ranges::any_of(protocol.standards(),
                                  [](well_data::KnownLabel const& standard) { return std::isnan(standard.concentration); });
}

// Covers the case the NaN search cannot see: regression with standards, but a list without
// entries.
bool check_fitting_standards_empty_error(pelquin::PelquinProtocol const& protocol)
{
    return regression_with_standards(protocol) && protocol.standards().empty();
}

// Without standards the curve cannot be fitted from measurements, so its parameters have to be
// given in the protocol.
bool check_fitting_parameter_error(pelquin::PelquinProtocol const& protocol)
{
    return protocol.analysis() == Analysis::Regression && !protocol.with_standard()
           && any_fitting_parameter_undefined(protocol);
}

// Stays quiet without a device and for an unset wavelength, which detect_protocol_errors already
// reports as NoWavelength.
bool check_wavelength_missmatch_error(pelquin::PelquinProtocol const& protocol, DevicePtr const& device)
{
    if (!device || check_wavelength_error(protocol))
        return false;
    // The match is exact, without tolerance: a protocol at 562 does not fit a reader that offers
    // only 560.
    return !supported_wavelengths(*device).contains(protocol.wavelength());
}

} // namespace detail::plq

ProtocolErrors detect_protocol_errors(pelquin::PelquinProtocol const& protocol)
{
    using Type = ProtocolError::Type;
    namespace plq = detail::plq;
    ProtocolErrors errors;
    if (plq::check_wavelength_error(protocol))
        //% "The wavelength is missing"
        errors.insert(Type::NoWavelength, qtTrId("protocol-error-no-wavelength"));
    if (plq::check_fitting_method_error(protocol))
        //% "The fitting method is missing"
        errors.insert(Type::FittingMethodUndefined, qtTrId("protocol-error-no-fitting-method"));
    // Both standards findings use the type FittingStandardUndefined and differ only in their text.
    // A list cannot be empty and hold a NaN entry at once, so the else hides nothing.
    if (plq::check_fitting_standards_undefined_error(protocol))
        //% "Not all standards are defined."
        errors.insert(Type::FittingStandardUndefined, qtTrId("protocol-error-standard-undefined"));
    else if (plq::check_fitting_standards_empty_error(protocol))
        //% "No standards are defined."
        errors.insert(Type::FittingStandardUndefined, qtTrId("protocol-error-standard-missing"));
    if (plq::check_fitting_parameter_error(protocol))
        //% "Not all fitting parameter are defined."
        errors.insert(Type::FittingParameterUndefined, qtTrId("protocol-error-fitting-parameter-undefined"));
    return errors;
}

// Gives at most one finding, whatever the reader lacks.
ProtocolErrors detect_protocol_device_errors(pelquin::PelquinProtocol const& protocol,
                                             std::shared_ptr<osr::devices::Device> device)
{
    ProtocolErrors errors;
    if (detail::plq::check_wavelength_missmatch_error(protocol, device))
        //% "The wavelengths of the protocol and the device differ"
        errors.insert(ProtocolError::Type::General, qtTrId("device-error-incompatible-wavelength"));
    return errors;
}

} // namespace data::protocol

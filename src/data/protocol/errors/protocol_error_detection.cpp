// The dispatch by protocol type and the checks every device model shares.

#include "data/protocol/errors/protocol_error_detection.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/errors/common_checks.h"
#include "data/protocol/errors/protocol_checks.h"
#include "data/protocol/protocol_kinds.h"

#include "devices/device.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

namespace data::protocol::errors {

namespace {

// Calls `check` with the error checks of the protocol's type; nothing for a type without any.
template<class Check>
ProtocolErrors by_model(BaseProtocol const& protocol, Check&& check)
{
    auto const* checks = capability_of<ProtocolChecks>(&protocol);
    if (checks == nullptr)
        return {};
    return check(*checks);
}

} // namespace

ProtocolErrors detect_protocol_errors(BaseProtocol const& protocol)
{
    return by_model(protocol, [&protocol](ProtocolChecks const& checks) {
        return checks.errors == nullptr ? ProtocolErrors{} : checks.errors(protocol);
    });
}

ProtocolErrors detect_protocol_device_errors(BaseProtocol const& protocol, std::shared_ptr<osr::devices::Device> device)
{
    return by_model(protocol, [&protocol, &device](ProtocolChecks const& checks) {
        return checks.device_errors == nullptr ? ProtocolErrors{} : checks.device_errors(protocol, std::move(device));
    });
}

bool has_protocol_errors(BaseProtocol const& protocol)
{
    return !detect_protocol_errors(protocol).isEmpty();
}

bool fitting_parameter_undefined(osr::foundation::math::FittingParameter const& parameter)
{
    using Type = osr::foundation::math::FittingParameter::Type;
    if (parameter.type != Type::Base && parameter.type != Type::Limit)
        return false;
    if (!parameter.value)
        return true;
    auto const* number = std::get_if<double>(&*parameter.value);
    return number != nullptr && std::isnan(*number);
}

bool any_fitting_parameter_undefined(BaseProtocol const& protocol)
{
    auto const* accessor = protocol.fitting_parameters();
    if (accessor == nullptr)
        return false;
    return std::ranges::any_of(accessor->parameters(), fitting_parameter_undefined);
}

bool fitting_method_undefined(BaseProtocol const& protocol)
{
    return protocol.analysis() == Analysis::Regression && protocol.q_fitting_mode() == FittingMode::NoFitting;
}

void emplace_fitting_method_error(ProtocolErrors& errors, BaseProtocol const& protocol)
{
    if (fitting_method_undefined(protocol))
        //% "The fitting method is missing"
        errors.insert(ProtocolError::Type::FittingMethodUndefined, qtTrId("protocol-error-no-fitting-method"));
}

void insert_no_wavelength_error(ProtocolErrors& errors)
{
    //% "The wavelength is missing"
    errors.insert(ProtocolError::Type::NoWavelength, qtTrId("protocol-error-no-wavelength"));
}

void insert_wavelength_mismatch_error(ProtocolErrors& errors)
{
    //% "The wavelengths of the protocol and the device differ"
    errors.insert(ProtocolError::Type::General, qtTrId("device-error-incompatible-wavelength"));
}

void insert_standards_undefined_error(ProtocolErrors& errors)
{
    //% "Not all standards are defined."
    errors.insert(ProtocolError::Type::FittingStandardUndefined, qtTrId("protocol-error-standard-undefined"));
}

void insert_standards_missing_error(ProtocolErrors& errors)
{
    //% "No standards are defined."
    errors.insert(ProtocolError::Type::FittingStandardUndefined, qtTrId("protocol-error-standard-missing"));
}

void insert_fitting_parameter_error(ProtocolErrors& errors)
{
    //% "Not all fitting parameter are defined."
    errors.insert(ProtocolError::Type::FittingParameterUndefined, qtTrId("protocol-error-fitting-parameter-undefined"));
}

QList<int> supported_wavelengths(osr::devices::Device const& device)
{
    auto const descriptor = device.descriptor(osr::devices::Device::DF_AbsorbanceMeasurement);
    if (descriptor.canConvert<QList<int>>())
        return descriptor.value<QList<int>>();
    // A text would read as the codes of its characters: only a list of numbers offers wavelengths.
    if (descriptor.metaType() != QMetaType::fromType<QVariantList>())
        return {};
    QList<int> wavelengths;
    for (auto const& entry : descriptor.toList()) {
        bool number = false;
        auto const wavelength = entry.toInt(&number);
        if (!number)
            return {};
        wavelengths.push_back(wavelength);
    }
    return wavelengths;
}

} // namespace data::protocol::errors

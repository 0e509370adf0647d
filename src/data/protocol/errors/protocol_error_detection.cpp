// The dispatch by protocol class and the checks every device model shares.

#include "data/protocol/errors/protocol_error_detection.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/errors/detail/protocol_error_checks.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol.h"

#include "devices/device.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

namespace data::protocol {

namespace {

// Calls `check` with the protocol as its own device-model class; nothing for any other class.
template<class Check>
ProtocolErrors by_model(BaseProtocol const& protocol, Check&& check)
{
    if (auto const* pelquin = dynamic_cast<pelquin::PelquinProtocol const*>(&protocol))
        return check(*pelquin);
    if (auto const* zorvane = dynamic_cast<zorvane::ZorvaneProtocol const*>(&protocol))
        return check(*zorvane);
    if (auto const* miravex = dynamic_cast<miravex::MiravexProtocol const*>(&protocol))
        return check(*miravex);
    return {};
}

} // namespace

ProtocolErrors detect_protocol_errors(BaseProtocol const& protocol)
{
    return by_model(protocol, [](auto const& typed) { return detect_protocol_errors(typed); });
}

ProtocolErrors detect_protocol_device_errors(BaseProtocol const& protocol, std::shared_ptr<osr::devices::Device> device)
{
    return by_model(protocol, [&device](auto const& typed) { return detect_protocol_device_errors(typed, device); });
}

bool has_protocol_errors(BaseProtocol const& protocol)
{
    return !detect_protocol_errors(protocol).isEmpty();
}

namespace detail {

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

} // namespace detail

} // namespace data::protocol

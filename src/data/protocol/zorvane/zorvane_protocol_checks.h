#pragma once

// The findings of an absorbance plate protocol: its signal and reference wavelengths, then the plate checks; against a reader, wavelengths it does not offer. The model's ProtocolChecks are made of these.

#include "data/protocol/errors/protocol_error.h"

#include <memory>

namespace osr::devices {
class Device;
}

namespace data::protocol::zorvane {

class ZorvaneProtocol;

[[nodiscard]] errors::ProtocolErrors protocol_errors(ZorvaneProtocol const& protocol);
// Every finding is a General one; none against a null reader.
[[nodiscard]] errors::ProtocolErrors protocol_device_errors(ZorvaneProtocol const& protocol,
                                                         std::shared_ptr<osr::devices::Device> reader);

} // namespace data::protocol::zorvane

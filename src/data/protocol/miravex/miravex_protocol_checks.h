#pragma once

// The findings of a fluorescence plate protocol: its filter sets, then the plate checks; against a reader, filter sets it does not offer. The model's ProtocolChecks are made of these.

#include "data/protocol/errors/protocol_error.h"

#include <memory>

namespace osr::devices {
class Device;
}

namespace data::protocol::miravex {

class MiravexProtocol;

[[nodiscard]] errors::ProtocolErrors protocol_errors(MiravexProtocol const& protocol);
// Every finding is a General one; none against a null reader.
[[nodiscard]] errors::ProtocolErrors protocol_device_errors(MiravexProtocol const& protocol,
                                                         std::shared_ptr<osr::devices::Device> reader);

} // namespace data::protocol::miravex

#pragma once

// The findings of a single-cuvette protocol: its one wavelength and its regression settings; against a reader, a wavelength it does not offer. The model's ProtocolChecks are made of these.

#include "data/protocol/errors/protocol_error.h"

#include <memory>

namespace osr::devices {
class Device;
}

namespace data::protocol::pelquin {

class PelquinProtocol;

[[nodiscard]] errors::ProtocolErrors protocol_errors(PelquinProtocol const& protocol);
// Every finding is a General one; none against a null reader.
[[nodiscard]] errors::ProtocolErrors protocol_device_errors(PelquinProtocol const& protocol,
                                                         std::shared_ptr<osr::devices::Device> reader);

} // namespace data::protocol::pelquin

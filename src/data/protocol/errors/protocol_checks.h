#pragma once

// The error checks of a protocol type, the part of its ProtocolReader that the findings are made
// from (protocol_error_detection.h).

#include "data/protocol/errors/protocol_error.h"
#include "data/protocol/protocol_readers.h"

#include <memory>

namespace osr::devices {
class Device;
}

namespace data::protocol::errors {

struct ProtocolChecks {
    ProtocolErrors (*errors)(BaseProtocol const& protocol) = nullptr;
    // Every device finding is a General one.
    ProtocolErrors (*device_errors)(BaseProtocol const& protocol, std::shared_ptr<osr::devices::Device> device) = nullptr;
    // What the findings depend on beyond the base protocol.
    ProtocolReader::Watch watch = nullptr;
};

} // namespace data::protocol::errors

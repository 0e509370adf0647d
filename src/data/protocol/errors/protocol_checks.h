#pragma once

// The error checks of a protocol type, the capability of its ProtocolKind that the findings are made
// from (protocol_error_detection.h).

#include "data/protocol/errors/protocol_error.h"
#include "data/protocol/protocol_kinds.h"

#include <memory>

namespace osr::devices {
class Device;
}

namespace data::protocol::errors {

struct ProtocolChecks {
    ProtocolErrors (*errors)(BaseProtocol const& protocol);
    // Every device finding is a General one.
    ProtocolErrors (*device_errors)(BaseProtocol const& protocol, std::shared_ptr<osr::devices::Device> device);
    // What the findings depend on beyond the base protocol.
    Watch watch;
};

} // namespace data::protocol::errors

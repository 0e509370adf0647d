#pragma once

// The findings that keep a protocol from running as the user means it: a missing wavelength or
// filter set, no fitting method, undefined standards or curve parameters, unassigned wells,
// conflicting blank sources, and, against a connected reader, settings the reader cannot measure.
// Every call recomputes everything; messages are translated in the language then in force.
//
// The BaseProtocol forms use the checks its device model registered (ProtocolChecks); any other
// protocol, such as one whose device model is not chosen yet, has no findings. A null device gives
// no device findings. Nothing here throws for ordinary data. GUI thread.

#include "data/protocol/errors/protocol_error.h"

#include <memory>

namespace osr::devices {
class Device;
}

namespace data::protocol {
class BaseProtocol;
}

namespace data::protocol::errors {

[[nodiscard]] ProtocolErrors detect_protocol_errors(BaseProtocol const& protocol);

// Every device finding is a General one.
[[nodiscard]] ProtocolErrors detect_protocol_device_errors(BaseProtocol const& protocol,
                                                           std::shared_ptr<osr::devices::Device> device);

// Whether the protocol alone has findings: the judgement behind the protocol lists' "error" role.
[[nodiscard]] bool has_protocol_errors(BaseProtocol const& protocol);

} // namespace data::protocol::errors

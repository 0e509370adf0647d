#pragma once

// The unit a timer or custom step waits in; none for the readout steps.

#include "data/protocol/base_protocol.h"

#include <optional>

namespace data::protocol {

[[nodiscard]] std::optional<osr::foundation::data::module::v1::WorkflowSteps::TimeUnit> wait_unit(BaseProtocol::Step const& step);

} // namespace data::protocol

#pragma once

// The two single-cuvette protocols the step benches compare, filled in every part a user fills
// (tests/app/full_protocols.cpp): one at its most readouts, 2,001 workflow steps, and one at 9
// readouts with a custom step more, 20 steps. Both listed and no longer new, so that they are
// stored.

#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"

#include <memory>

namespace kivo::bench {

struct StepProtocols {
    std::shared_ptr<data::protocol::pelquin::PelquinProtocol> longest;
    std::shared_ptr<data::protocol::pelquin::PelquinProtocol> shorter;
};

[[nodiscard]] StepProtocols add_step_protocols(data::protocol::pelquin::PelquinProtocolManager& manager);

} // namespace kivo::bench

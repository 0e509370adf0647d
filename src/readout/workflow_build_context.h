#pragma once

#include <cstddef>

class QFinalState;
class QStateMachine;

namespace readout {

// What a step builder receives while the machine is chained: a fresh value per readout or timer
// step. A timer step carries the readout index of the readout steps before it.
struct WorkflowBuildContext {
    QStateMachine* machine = nullptr;
    QFinalState* final_state = nullptr;
    std::size_t step_index = 0; // in the protocol's step list, custom steps counted
    std::size_t readout_index = 0; // readout steps before this step
    std::size_t readout_count = 0; // readout steps in the whole list
    bool first_readout = false;
    bool last_readout = false;
};

} // namespace readout

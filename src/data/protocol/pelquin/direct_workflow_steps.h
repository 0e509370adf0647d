#pragma once

// The generated step list of a direct (multi-readout) Pelquin protocol. It lives with the stored
// data because the migration from version 2 builds it for old protocols; the direct readout
// workflow hands out the same list.

#include "foundation/data/module/v1/workflow_steps.h"

#include <chrono>
#include <cstddef>
#include <vector>

namespace data::protocol::pelquin {

// `readout_count` readouts with a timer of `wait` (shown in minutes) between consecutive ones;
// the names are the translations of "workflow-readout-step" and "workflow-timer-step", numbered
// " #1", " #2", ... when there are two or more of their kind. A count of 0 still gives one readout.
std::vector<osr::foundation::data::module::v1::WorkflowSteps::Step> direct_workflow_steps(
    std::size_t readout_count, std::chrono::seconds wait);

} // namespace data::protocol::pelquin

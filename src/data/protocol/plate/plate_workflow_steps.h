#pragma once

// The generated step list of a plate protocol: one readout of the whole plate. The plate endpoint
// readout workflow hands out the same list.

#include "foundation/data/module/v1/workflow_steps.h"

#include <vector>

namespace data::protocol::plate {

// One readout step named by the translation of "workflow-readout-step".
std::vector<osr::foundation::data::module::v1::WorkflowSteps::Step> plate_workflow_steps();

} // namespace data::protocol::plate

#pragma once

// The generated step lists of a Pelquin protocol that take one readout: the regression analysis
// and the kinetic measurement. Beside the direct list, so that the protocol (data) and the readout
// workflows hand out the same lists.

#include "foundation/data/module/v1/workflow_steps.h"

#include <vector>

namespace data::protocol::pelquin {

// One readout named by the translation of "workflow-readout-step" at the time of the call.
std::vector<osr::foundation::data::module::v1::WorkflowSteps::Step> regression_workflow_steps();

// One readout named by the translation of "workflow-kinetic-readout-step" at the time of the call.
std::vector<osr::foundation::data::module::v1::WorkflowSteps::Step> kinetic_workflow_steps();

} // namespace data::protocol::pelquin

/*
 * Builds the step list of a plate protocol, its step name fixed as text in the language in use at
 * the call.
 */
#include "data/protocol/plate/plate_workflow_steps.h"

#include <QString>

namespace data::protocol::plate {

std::vector<osr::foundation::data::module::v1::WorkflowSteps::Step> plate_workflow_steps()
{
    using Steps = osr::foundation::data::module::v1::WorkflowSteps;
    std::vector<Steps::Step> steps;
    steps.emplace_back(Steps::Readout{.name = qtTrId("workflow-readout-step").toStdString()});
    return steps;
}

} // namespace data::protocol::plate

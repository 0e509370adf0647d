/*
 * Builds step lists that hold exactly one readout; its name is translated once and kept as plain
 * text, so a list already handed out keeps its language.
 */
#include "data/protocol/pelquin/single_readout_steps.h"

#include <QString>

namespace data::protocol::pelquin {

namespace {

using Steps = osr::foundation::data::module::v1::WorkflowSteps;

std::vector<Steps::Step> one_readout(char const* name_id)
{
    return {Steps::Readout{.name = qtTrId(name_id).toStdString()}};
}

} // namespace

std::vector<Steps::Step> regression_workflow_steps()
{
    return one_readout("workflow-readout-step");
}

std::vector<Steps::Step> kinetic_workflow_steps()
{
    return one_readout("workflow-kinetic-readout-step");
}

} // namespace data::protocol::pelquin

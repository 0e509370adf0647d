// Workflow steps of a protocol: the readout, timer and custom steps a readout runs.

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"

namespace data::protocol {

// This is a reference, not a copy: take a copy before looping over the steps with code that adds,
// moves or removes them.
std::vector<BaseProtocol::Step> const& BaseProtocol::workflow_steps() const
{
    return d->steps.steps();
}

std::string const& BaseProtocol::workflow_steps_urn() const
{
    return d->steps.urn();
}

bool BaseProtocol::add_workflow_step(std::size_t index, Step const& step)
{
    return d->steps.add(index, step);
}

// remove_custom_steps removes from the last step back, so the indexes still to be visited stay
// valid.
void BaseProtocol::remove_workflow_step(std::size_t index)
{
    d->steps.remove(index);
}

bool BaseProtocol::update_workflow_step(std::size_t index, Step const& step)
{
    return d->steps.update(index, step);
}

bool BaseProtocol::move_workflow_steps(std::size_t start, std::size_t count, std::size_t end)
{
    return d->steps.move(start, count, end);
}

void BaseProtocol::set_base_workflow_steps(std::vector<Step> steps)
{
    d->steps.set_base(std::move(steps));
}

} // namespace data::protocol

/*
 * Fills two newly listed protocols alike, then resets the second's readouts and gives it a custom
 * step before both stop being new.
 */
#include "step_protocols.h"

#include "full_protocols.h"

namespace kivo::bench {

StepProtocols add_step_protocols(data::protocol::pelquin::PelquinProtocolManager& manager)
{
    StepProtocols added{.longest = manager.list_model().emplace(0), .shorter = manager.list_model().emplace(0)};
    kivo::test::full::fill_pelquin_direct(*added.longest);
    kivo::test::full::fill_pelquin_direct(*added.shorter);
    // The setup view bench finds its cuvette by exactly 20 workflow steps; another total here
    // leaves its plan empty.
    added.shorter->set_readout_count(9);
    added.shorter->add_workflow_step(0, osr::foundation::data::module::v1::WorkflowSteps::Custom{});
    for (auto const& protocol : {added.longest, added.shorter})
        protocol->q_set_new(false);
    return added;
}

} // namespace kivo::bench

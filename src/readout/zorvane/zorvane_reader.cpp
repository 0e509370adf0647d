/*
 * Registers the model in two parts: its assay kind, then a readout record that ties the protocol
 * type id to a factory for the endpoint and kinetic workflows.
 */
#include "readout/zorvane/zorvane_reader.h"

#include "data/assay/zorvane/zorvane_assay.h"
#include "data/assay/zorvane/zorvane_assay_kind.h"
#include "data/protocol/zorvane/zorvane_defaults.h"
#include "readout/zorvane/zorvane_endpoint_workflow.h"
#include "readout/zorvane/zorvane_kinetic_workflow.h"
#include "readout/plate_reader_workflow.h"

namespace readout::zorvane {

void register_reader()
{
    data::assay::zorvane::register_assay_kind();
    // `capabilities` keeps its empty default, so this kind offers neither TimerSteps nor
    // ListedReaders.
    register_readout_kind(ReadoutKind{
        .type_id = data::protocol::zorvane::protocol_type_id,
        .make_workflow = &plate_reader_workflow<data::assay::zorvane::ZorvaneAssay, ZorvaneEndpointWorkflow, ZorvaneKineticWorkflow>,
        // Its readers are not listed: the application offers no Zorvane protocols.
    });
}

} // namespace readout::zorvane

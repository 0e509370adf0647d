/*
 * Registers the Miravex assay kind and then a readout kind that ties the protocol type to the
 * endpoint and kinetic workflows and to the reader's driver name. Both registrations happen in the
 * one call, so neither is left without the other.
 */
#include "readout/miravex/miravex_reader.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_kind.h"
#include "data/protocol/miravex/miravex_defaults.h"
#include "readout/miravex/miravex_endpoint_workflow.h"
#include "readout/miravex/miravex_kinetic_workflow.h"
#include "readout/plate_reader_workflow.h"

namespace readout::miravex {

void register_reader()
{
    data::assay::miravex::register_assay_kind();
    register_readout_kind(ReadoutKind{
        .type_id = data::protocol::miravex::protocol_type_id,
        .make_workflow = &plate_reader_workflow<data::assay::miravex::MiravexAssay, MiravexEndpointWorkflow, MiravexKineticWorkflow>,
        .capabilities = {ListedReaders{.driver = "com.ostrel.miravex"}},
    });
}

} // namespace readout::miravex

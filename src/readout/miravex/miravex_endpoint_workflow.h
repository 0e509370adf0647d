#pragma once

// An endpoint readout on the 96-well fluorescence reader: per readout step the plate goes in, the
// reader's reading side is checked when the protocol asks for one, and the plate is measured once
// per filter set, each into one plate measurement of the assay.

#include "readout/miravex/miravex_workflow.h"

#include <memory>

namespace readout::miravex {

namespace detail {
class MiravexEndpointWorkflowPrivate;
}

class MiravexEndpointWorkflow : public MiravexWorkflow<PlateWorkflow> {
    Q_OBJECT

public:
    // Builds and starts the readout. The service may be null (no plate warnings).
    MiravexEndpointWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::miravex::MiravexAssay> assay,
                            std::shared_ptr<readout::PlateWarningService> service);
    ~MiravexEndpointWorkflow() override;

protected:
    BaseWorkflow::StepStates make_default_readout_step(Readout const& readout, WorkflowBuildContext& context) override;

private:
    std::unique_ptr<detail::MiravexEndpointWorkflowPrivate> d;
};

} // namespace readout::miravex

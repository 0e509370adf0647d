#pragma once

// An endpoint readout on the 96-well absorbance reader: per readout step the slot is made empty,
// the reader calibrates at every signal wavelength, the user inserts the plate and the plate is
// read once per wavelength, each reading one plate measurement of the assay.

#include "readout/zorvane/zorvane_workflow.h"

#include <memory>

namespace readout::zorvane {

namespace detail {
class ZorvaneEndpointWorkflowPrivate;
}

class ZorvaneEndpointWorkflow : public ZorvaneWorkflow<PlateWorkflow> {
    Q_OBJECT

public:
    // Builds and starts the readout. The service may be null (no plate warnings).
    ZorvaneEndpointWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::zorvane::ZorvaneAssay> assay,
                            std::shared_ptr<readout::PlateWarningService> service);
    ~ZorvaneEndpointWorkflow() override;

protected:
    BaseWorkflow::StepStates make_default_readout_step(Readout const& readout, WorkflowBuildContext& context) override;

private:
    std::unique_ptr<detail::ZorvaneEndpointWorkflowPrivate> d;
};

} // namespace readout::zorvane

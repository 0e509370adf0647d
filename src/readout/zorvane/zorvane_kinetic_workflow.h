#pragma once

// A kinetic readout on the 96-well absorbance reader: the slot is made empty, the reader
// calibrates at every signal wavelength, the plate goes in, then the plate is read once per
// interval, each cycle reading every wavelength into the cycle's kinetic record.

#include "readout/zorvane/zorvane_workflow.h"

#include <memory>

namespace readout::zorvane {

class ZorvaneKineticWorkflow : public ZorvaneWorkflow<KineticPlateWorkflow> {
    Q_OBJECT

public:
    // Builds and starts the readout. The service may be null (no plate warnings).
    ZorvaneKineticWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::zorvane::ZorvaneAssay> assay,
                           std::shared_ptr<readout::PlateWarningService> service);
    ~ZorvaneKineticWorkflow() override;

protected:
    [[nodiscard]] bool automatic_measurement() const override;
    BaseWorkflow::StepStates make_default_readout_step(Readout const& readout, WorkflowBuildContext& context) override;

private:
    void record_kinetic_measurement(int wavelength, QVariant const& value);
    void show_transient(int wavelength, QVariant const& value);
};

} // namespace readout::zorvane

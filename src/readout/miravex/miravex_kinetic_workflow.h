#pragma once

// A kinetic readout on the 96-well fluorescence reader: the plate goes in, the reading side is
// checked when the protocol asks for one, then every cycle of the kinetic sequence measures the
// plate once per filter set, each into a kinetic record stamped with the cycle's interval start.

#include "readout/miravex/miravex_workflow.h"

#include <memory>

namespace readout::miravex {

class MiravexKineticWorkflow : public MiravexWorkflow<KineticPlateWorkflow> {
    Q_OBJECT

public:
    // Builds and starts the readout. The service may be null (no plate warnings).
    MiravexKineticWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::miravex::MiravexAssay> assay,
                           std::shared_ptr<readout::PlateWarningService> service);
    ~MiravexKineticWorkflow() override;

protected:
    [[nodiscard]] bool automatic_measurement() const override;
    BaseWorkflow::StepStates make_default_readout_step(Readout const& readout, WorkflowBuildContext& context) override;

private:
    void record_kinetic_measurement(FilterSet const& set, std::uint8_t index, QVariant const& value);
    void show_transient(FilterSet const& set, std::uint8_t index, QVariant const& value);
};

} // namespace readout::miravex

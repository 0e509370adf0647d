#pragma once

// Single-cuvette readouts without kinetic measurement or regression. A readout measures an
// optional blank, an optional standard (direct analysis only), then samples one cuvette at a time
// until the user finishes it. Timer steps may separate several readouts; each later readout measures
// the blank and standard again and then as many cuvettes as the readout before, and ends by itself
// when it has them.

#include "readout/pelquin/pelquin_workflow.h"

namespace readout::pelquin {

namespace detail {
class PelquinDirectWorkflowPrivate;
}

class PelquinDirectWorkflow : public PelquinWorkflow {
    Q_OBJECT

public:
    PelquinDirectWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::pelquin::PelquinAssay> assay);
    ~PelquinDirectWorkflow() override;

protected:
    StepStates make_default_readout_step(Readout const& readout, WorkflowBuildContext& context) override;
    StepStates make_default_timer_step(Timer const& timer, WorkflowBuildContext& context) override;

private:
    friend class detail::PelquinDirectWorkflowPrivate;
    std::unique_ptr<detail::PelquinDirectWorkflowPrivate> d;
};

} // namespace readout::pelquin

#pragma once

// Single-cuvette readouts of a regression: in one readout step an optional blank, then every
// standard of the protocol in its order, each with its own label, then samples one cuvette at a
// time until the user finishes. Timer steps are refused.

#include "readout/pelquin/pelquin_workflow.h"

namespace readout::pelquin {

class PelquinRegressionWorkflow : public PelquinWorkflow {
    Q_OBJECT

public:
    PelquinRegressionWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::pelquin::PelquinAssay> assay);
    ~PelquinRegressionWorkflow() override;

protected:
    StepStates make_default_readout_step(Readout const& readout, WorkflowBuildContext& context) override;

private:
    using Chain = std::pair<QState*, QState*>;

    // Each returns the first group it built and that group's waiting state.
    Chain make_blank_states(QState* parent, QState* next, bool automatic);
    Chain make_standards_states(QState* parent, QState* next, QState* next_wait, bool automatic);
    Chain make_sample_states(QState* parent, QAbstractState* final_state, bool automatic);
};

} // namespace readout::pelquin

#pragma once

// A kinetic single-cuvette readout: an optional blank, then one cuvette measured once per kinetic
// interval until the kinetic duration has passed, for ever when the run is infinite, or until the
// user moves on. The first reading of the cuvette goes into readout 0 under the sample label
// "Kinetic Sample", every later one opens a new readout (behind a NaN placeholder for the blank
// when there is one), so every readout's rows line up with readout 0's.
//
// The cycles are aligned on the run's start: a reading that ends late does not shift the cycles
// after it, and the last cycle ends at the run's end time. Intervals are at least a second.

#include "readout/pelquin/pelquin_workflow.h"

#include <QDateTime>

#include <functional>

namespace readout::pelquin {

namespace detail {
class PelquinKineticWorkflowPrivate;
}

class PelquinKineticWorkflow : public PelquinWorkflow {
    Q_OBJECT

public:
    // The UTC time the cycles are planned by.
    using Clock = std::function<QDateTime()>;

    PelquinKineticWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::pelquin::PelquinAssay> assay);
    ~PelquinKineticWorkflow() override;

    // Replaces the system clock, so that a test moves time on instead of waiting for it.
    void set_clock(Clock clock);

protected:
    // The user retries once the cuvette is back in: the description says so.
    void handle_feature_reavailability() override;
    void prepare_workflow_build() override;
    StepStates make_default_readout_step(Readout const& readout, WorkflowBuildContext& context) override;

private:
    friend class detail::PelquinKineticWorkflowPrivate;
    std::unique_ptr<detail::PelquinKineticWorkflowPrivate> d;
};

} // namespace readout::pelquin

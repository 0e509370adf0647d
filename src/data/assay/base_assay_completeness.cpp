// How complete a result's readings are: the outcome of its readout, stored with the result so that
// a run that ended early still says so after a restart.

#include "data/assay/base_assay.h"

#include "data/assay/detail/base_assay_p.h"

namespace data::assay {

namespace {

// The internal meta value that holds the outcome; a result without it is complete. Never shown,
// so not named like the shown ones.
constexpr char const* readout_outcome_key = "readout_outcome";

} // namespace

void BaseAssay::store_readout_outcome(WorkflowState previous)
{
    char const* outcome = nullptr;
    switch (d->workflow_state) {
    case WorkflowState::Running: outcome = "running"; break;
    // Should the application go now, the run ended in the device error.
    case WorkflowState::Error: outcome = "failed"; break;
    case WorkflowState::Aborted: outcome = previous == WorkflowState::Error ? "failed" : "aborted"; break;
    case WorkflowState::Finished: outcome = "finished"; break;
    case WorkflowState::Unknown: return;
    }
    if (internal_meta_value(readout_outcome_key) != outcome)
        set_internal_meta_value(readout_outcome_key, outcome);
}

BaseAssay::Completeness BaseAssay::completeness() const
{
    if (d->workflow_state == WorkflowState::Running || d->workflow_state == WorkflowState::Error)
        return Completeness::InProgress;
    auto const outcome = internal_meta_value(readout_outcome_key);
    if (outcome == "running")
        return Completeness::Interrupted;
    if (outcome == "aborted")
        return Completeness::UserAborted;
    if (outcome == "failed")
        return Completeness::DeviceFailed;
    return Completeness::Complete;
}

QString BaseAssay::completeness_text() const
{
    switch (completeness()) {
    case Completeness::Complete: return {};
    //% "Readout running"
    case Completeness::InProgress: return qtTrId("result-readout-running");
    //% "Incomplete: the readout was interrupted"
    case Completeness::Interrupted: return qtTrId("result-readout-interrupted");
    //% "Incomplete: the readout was aborted"
    case Completeness::UserAborted: return qtTrId("result-readout-aborted");
    //% "Incomplete: the readout ended in a device error"
    case Completeness::DeviceFailed: return qtTrId("result-readout-failed");
    }
    return {};
}

} // namespace data::assay

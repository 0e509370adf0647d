/*
 * Turns a protocol into two deferred factories, one for the assay and one for the workflow, taken
 * from two separately looked-up records that must both exist. Planning calls neither factory; it
 * only looks up, builds and checks them. The caller runs make_assay first, because make_workflow
 * takes the assay it returns. Nothing is remembered between calls, so removal finds the record
 * again from the assay itself.
 */
#include "readout/jobs/job_plan.h"

#include "data/assay/assay_kinds.h"
#include "data/assay/base_assay.h"
#include "data/protocol/base_protocol.h"
#include "readout/detail/readout_log.h"
#include "readout/readout_kinds.h"

#include "foundation/data/module/v1/workflow_steps.h"
#include "foundation/data/registry/data_manager_registry.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace readout::detail {

namespace {

using data::assay::BaseAssay;
using Registry = osr::foundation::data::DataManagerRegistry;

bool has_timer_step(data::protocol::BaseProtocol const& protocol)
{
    return std::ranges::any_of(protocol.workflow_steps(), [](auto const& step) {
        return std::holds_alternative<osr::foundation::data::module::v1::WorkflowSteps::Timer>(step.as_variant());
    });
}

// Only a workflow that waits in timer steps runs them; the others refuse a protocol with one when
// they are built, which must never be after a running readout was ended for it.
bool runs_every_step(data::protocol::BaseProtocol const& protocol)
{
    if (!has_timer_step(protocol))
        return true;
    auto const* kind = readout_kind(&protocol);
    // A missing record or a missing TimerSteps capability counts as a refusal: a protocol with one
    // timer step then yields null here and false below.
    auto const* timer_steps = kind == nullptr ? nullptr : kind->capabilities.find<TimerSteps>();
    return timer_steps != nullptr && timer_steps->run(protocol);
}

std::optional<JobPlan> plan_of_model(data::protocol::BaseProtocol const& protocol, Registry const& assays,
                                     std::shared_ptr<readout::PlateWarningService> const& plate_warnings)
{
    auto const* results = data::assay::assay_kind(&protocol);
    auto const* readout = readout_kind(&protocol);
    if (results == nullptr || readout == nullptr)
        return std::nullopt;
    auto make_assay = results->assay_maker(protocol, assays);
    if (!make_assay) {
        app_log()->error("Failed to generate assay from protocol");
        return std::nullopt;
    }
    // The lambda copies the factory and the shared pointer, so the plan shares ownership of the
    // warning service and does not depend on the caller's reference.
    return JobPlan{
        .make_assay = std::move(make_assay),
        .make_workflow = [make = readout->make_workflow, plate_warnings](
                             osr::devices::Device& device, std::shared_ptr<BaseAssay> const& assay) {
            return make(device, assay, plate_warnings);
        },
    };
}

} // namespace

std::optional<JobPlan> plan_job(data::protocol::BaseProtocol const& protocol, Registry const& assays,
                                std::shared_ptr<readout::PlateWarningService> const& plate_warnings)
{
    auto plan = plan_of_model(protocol, assays, plate_warnings);
    // The step check runs only on an existing plan, so the readout record was already found by
    // then.
    if (plan && !runs_every_step(protocol)) {
        app_log()->error("The workflow of the protocol cannot run its timer step.");
        app_log()->error("Failed to generate workflow from assay");
        return std::nullopt;
    }
    return plan;
}

void remove_assay(BaseAssay const& assay, Registry const& assays)
{
    // An assay without a record stays where it is, and the caller gets no signal.
    if (auto const* kind = data::assay::assay_kind_of(&assay))
        kind->remove(assay, assays);
}

} // namespace readout::detail

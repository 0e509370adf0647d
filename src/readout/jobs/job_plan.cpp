#include "readout/jobs/job_plan.h"

#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/assay/zorvane/zorvane_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "readout/detail/readout_log.h"
#include "readout/miravex/miravex_endpoint_workflow.h"
#include "readout/miravex/miravex_kinetic_workflow.h"
#include "readout/pelquin/pelquin_direct_workflow.h"
#include "readout/pelquin/pelquin_kinetic_workflow.h"
#include "readout/pelquin/pelquin_regression_workflow.h"
#include "readout/zorvane/zorvane_endpoint_workflow.h"
#include "readout/zorvane/zorvane_kinetic_workflow.h"

#include "foundation/data/registry/data_manager_registry.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace readout::detail {

namespace {

using data::assay::BaseAssay;
using data::protocol::Analysis;
using data::protocol::MeasurementMethod;
using Registry = osr::foundation::data::DataManagerRegistry;

enum class PelquinRun { Kinetic, Direct, Regression };

// The single-cuvette workflow a protocol asks for: kinetic whatever the analysis, else by the
// analysis.
std::optional<PelquinRun> pelquin_run(data::protocol::pelquin::PelquinProtocol const& protocol)
{
    if (protocol.measurement_method() == MeasurementMethod::Kinetic)
        return PelquinRun::Kinetic;
    switch (protocol.analysis()) {
    case Analysis::NoAnalysis:
    case Analysis::Direct: return PelquinRun::Direct;
    case Analysis::Regression: return PelquinRun::Regression;
    }
    return std::nullopt;
}

// The workflow the single-cuvette assay's protocol copy asks for.
std::shared_ptr<BaseWorkflow> pelquin_workflow(osr::devices::Device& device, std::shared_ptr<BaseAssay> const& base)
{
    using namespace readout::pelquin;
    auto const assay = std::static_pointer_cast<data::assay::pelquin::PelquinAssay>(base);
    auto const run = pelquin_run(*assay->protocol());
    if (!run)
        return nullptr;
    switch (*run) {
    case PelquinRun::Kinetic: return std::make_shared<PelquinKineticWorkflow>(device, assay);
    case PelquinRun::Direct: return std::make_shared<PelquinDirectWorkflow>(device, assay);
    case PelquinRun::Regression: return std::make_shared<PelquinRegressionWorkflow>(device, assay);
    }
    return nullptr;
}

bool has_timer_step(data::protocol::BaseProtocol const& protocol)
{
    return std::ranges::any_of(protocol.workflow_steps(), [](auto const& step) {
        return std::holds_alternative<osr::foundation::data::module::v1::WorkflowSteps::Timer>(step.as_variant());
    });
}

// Only the direct single-cuvette workflow waits in timer steps; the others refuse a protocol with
// one when they are built, which must never be after a running readout was ended for it.
bool runs_every_step(data::protocol::BaseProtocol const& protocol)
{
    if (!has_timer_step(protocol))
        return true;
    auto const* pelquin = dynamic_cast<data::protocol::pelquin::PelquinProtocol const*>(&protocol);
    return pelquin != nullptr && pelquin_run(*pelquin) == PelquinRun::Direct;
}

// The workflow a plate assay's protocol copy asks for: kinetic or endpoint; both report their
// measuring to the plate-warning service.
template<class Assay, class Endpoint, class Kinetic>
decltype(JobPlan::make_workflow) plate_workflow(std::shared_ptr<utility::PlateWarningService> plate_warnings)
{
    return [plate_warnings](osr::devices::Device& device,
                            std::shared_ptr<BaseAssay> const& base) -> std::shared_ptr<BaseWorkflow> {
        auto const assay = std::static_pointer_cast<Assay>(base);
        if (assay->plate_protocol()->measurement_method() == MeasurementMethod::Kinetic)
            return std::make_shared<Kinetic>(device, assay, plate_warnings);
        return std::make_shared<Endpoint>(device, assay, plate_warnings);
    };
}

template<class Manager, class Protocol>
std::optional<JobPlan> plan_with(Protocol const& protocol, Registry const& assays,
                                 decltype(JobPlan::make_workflow) workflow)
{
    auto manager = assays.manager<Manager>();
    if (!manager) {
        app_log()->error("Failed to generate assay from protocol");
        return std::nullopt;
    }
    return JobPlan{
        .make_assay = [manager, &protocol]() -> std::shared_ptr<BaseAssay> { return manager->list_model().emplace(0, protocol); },
        .make_workflow = std::move(workflow),
    };
}

template<class Manager>
void remove_from(Registry const& assays, BaseAssay const& assay)
{
    if (auto const manager = assays.manager<Manager>())
        manager->list_model().remove_by_id(assay.id());
}

} // namespace

namespace {

std::optional<JobPlan> plan_of_model(data::protocol::BaseProtocol const& protocol, Registry const& assays,
                                     std::shared_ptr<utility::PlateWarningService> const& plate_warnings)
{
    namespace result = data::assay;
    if (auto const* pelquin = dynamic_cast<data::protocol::pelquin::PelquinProtocol const*>(&protocol))
        return plan_with<result::pelquin::PelquinAssayManager>(*pelquin, assays, &pelquin_workflow);
    if (auto const* zorvane = dynamic_cast<data::protocol::zorvane::ZorvaneProtocol const*>(&protocol))
        return plan_with<result::zorvane::ZorvaneAssayManager>(
            *zorvane, assays,
            plate_workflow<result::zorvane::ZorvaneAssay, zorvane::ZorvaneEndpointWorkflow,
                           zorvane::ZorvaneKineticWorkflow>(plate_warnings));
    if (auto const* miravex = dynamic_cast<data::protocol::miravex::MiravexProtocol const*>(&protocol))
        return plan_with<result::miravex::MiravexAssayManager>(
            *miravex, assays,
            plate_workflow<result::miravex::MiravexAssay, miravex::MiravexEndpointWorkflow,
                           miravex::MiravexKineticWorkflow>(plate_warnings));
    return std::nullopt;
}

} // namespace

std::optional<JobPlan> plan_job(data::protocol::BaseProtocol const& protocol, Registry const& assays,
                                std::shared_ptr<utility::PlateWarningService> const& plate_warnings)
{
    auto plan = plan_of_model(protocol, assays, plate_warnings);
    if (plan && !runs_every_step(protocol)) {
        app_log()->error("The workflow of the protocol cannot run its timer step.");
        app_log()->error("Failed to generate workflow from assay");
        return std::nullopt;
    }
    return plan;
}

void remove_assay(BaseAssay const& assay, Registry const& assays)
{
    if (dynamic_cast<data::assay::pelquin::PelquinAssay const*>(&assay) != nullptr)
        remove_from<data::assay::pelquin::PelquinAssayManager>(assays, assay);
    else if (dynamic_cast<data::assay::zorvane::ZorvaneAssay const*>(&assay) != nullptr)
        remove_from<data::assay::zorvane::ZorvaneAssayManager>(assays, assay);
    else if (dynamic_cast<data::assay::miravex::MiravexAssay const*>(&assay) != nullptr)
        remove_from<data::assay::miravex::MiravexAssayManager>(assays, assay);
}

} // namespace readout::detail

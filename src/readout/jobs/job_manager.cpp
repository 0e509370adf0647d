#include "readout/jobs/job_manager.h"

#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/base_assay.h"
#include "data/protocol/base_protocol.h"
#include "devices/device.h"
#include "readout/base_workflow.h"
#include "readout/detail/readout_log.h"
#include "readout/jobs/job.h"
#include "readout/jobs/job_plan.h"

#include "foundation/data/registry/data_manager_registry.h"

#include <exception>
#include <unordered_map>

namespace readout {

namespace detail {

class JobManagerPrivate {
public:
    JobManagerPrivate(JobManager* manager, std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays,
                      std::shared_ptr<readout::PlateWarningService> plate_warnings,
                      std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> coordinator)
        : manager(manager)
        , assays(std::move(assays))
        , plate_warnings(std::move(plate_warnings))
        , coordinator(std::move(coordinator))
    {
    }

    // The assay and the workflow of the plan; the assay leaves its list again when no workflow
    // comes of it.
    std::shared_ptr<Job> make_job(JobPlan const& plan, std::shared_ptr<osr::devices::Device> const& device) const
    {
        auto assay = plan.make_assay();
        if (!assay) {
            app_log()->error("Failed to generate assay from protocol");
            return nullptr;
        }
        std::shared_ptr<BaseWorkflow> workflow;
        try {
            workflow = plan.make_workflow(*device, assay);
        } catch (std::exception const& error) {
            app_log()->error("The workflow could not be built: {}", error.what());
        }
        if (!workflow) {
            app_log()->error("Failed to generate workflow from assay");
            remove_assay(*assay, *assays);
            return nullptr;
        }
        return std::make_shared<Job>(std::move(assay), device, std::move(workflow));
    }

    void connect_job(Job const& job, std::shared_ptr<osr::devices::Device> const& device)
    {
        auto* assay = job.assay();
        QObject::connect(assay, &data::assay::BaseAssay::evaluable_data_changed, &job,
                         [coordinator = coordinator, weak = std::weak_ptr(assay->shared_ptr())] {
                             if (auto evaluated = weak.lock())
                                 coordinator->request(std::move(evaluated));
                         });
        // Held weakly, so that a reader is not kept for the session by an assay that outlives its
        // job.
        QObject::connect(assay, &data::assay::BaseAssay::finished, manager,
                         [this, weak = std::weak_ptr(device), assay] { on_finished(weak, assay); });
    }

    // Only the job whose assay finished ends: a later job on the same reader stays.
    void on_finished(std::weak_ptr<osr::devices::Device> const& weak, data::assay::BaseAssay const* assay)
    {
        auto const device = weak.lock();
        if (!device)
            return;
        auto const entry = jobs.find(device.get());
        if (entry == jobs.end() || entry->second->assay() != assay)
            return;
        auto job = std::move(entry->second);
        jobs.erase(entry);
        // The job's own workflow is emitting: the job goes once that emission has returned.
        QMetaObject::invokeMethod(
            manager,
            [job = std::move(job), device] {
                app_log()->info("Cleaning up finished job: '{}' on {} ({})", job->protocol()->name(),
                                device->name().toStdString(), device->serial().toStdString());
            },
            Qt::QueuedConnection);
        Q_EMIT manager->job_finished(device.get());
    }

    JobManager* manager;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays;
    // Handed to every plate workflow.
    std::shared_ptr<readout::PlateWarningService> plate_warnings;
    std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> coordinator;
    // By the reader's address: a reader that nothing owns any more simply has no job.
    std::unordered_map<osr::devices::Device const*, std::shared_ptr<Job>> jobs;
};

} // namespace detail

JobManager::JobManager(std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays,
                       std::shared_ptr<readout::PlateWarningService> plate_warnings,
                       std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> coordinator)
    : d(std::make_unique<detail::JobManagerPrivate>(this, std::move(assays), std::move(plate_warnings),
                                                    std::move(coordinator)))
{
    connect(this, &JobManager::job_created, this, &JobManager::has_job_changed);
    connect(this, &JobManager::job_finished, this, &JobManager::has_job_changed);
}

// The jobs end first, while the coordinator and the registry are still there.
JobManager::~JobManager()
{
    end_jobs();
}

void JobManager::end_jobs()
{
    d->jobs.clear();
}

// The new job is planned before a running one is replaced, so a protocol that cannot run never
// ends a readout. The running job ends before the new workflow is made: a workflow takes the
// reader over when it is made, and the ending one gives the reader back its idle configuration.
std::shared_ptr<Job> JobManager::create(data::protocol::BaseProtocol const& protocol,
                                        std::shared_ptr<osr::devices::Device> device)
{
    if (!device) {
        detail::app_log()->error("JobManager::create was called with a nullptr device!");
        return nullptr;
    }
    if (!device->isOpen()) {
        detail::app_log()->error("JobManager::create was called with a disconnected device!");
        return nullptr;
    }
    auto const plan = detail::plan_job(protocol, *d->assays, d->plate_warnings);
    if (!plan) {
        detail::app_log()->error("JobManager failed to generate job from protocol {}", protocol.name());
        return nullptr;
    }
    if (has_job(*device)) {
        detail::app_log()->info("JobManager will replace current job");
        abort(*device);
    }
    auto job = d->make_job(*plan, device);
    if (!job) {
        detail::app_log()->error("JobManager failed to generate job from protocol {}", protocol.name());
        return nullptr;
    }
    if (!d->jobs.try_emplace(device.get(), job).second) {
        detail::app_log()->error("JobManager failed to create new job!");
        auto const assay = job->assay()->shared_ptr();
        job.reset();
        detail::remove_assay(*assay, *d->assays);
        return nullptr;
    }
    job->assay()->set_name(protocol.name());
    detail::app_log()->info("JobManager created job for {} on {} ({})", protocol.name(), device->name().toStdString(),
                            device->serial().toStdString());
    d->connect_job(*job, device);
    Q_EMIT job_created(device.get());
    return job;
}

std::shared_ptr<Job> JobManager::job(osr::devices::Device const& device) const
{
    auto const entry = d->jobs.find(&device);
    return entry == d->jobs.end() ? nullptr : entry->second;
}

bool JobManager::has_job(osr::devices::Device const& device) const { return d->jobs.contains(&device); }

bool JobManager::abort(Job const& job)
{
    auto const entry = d->jobs.find(job.device());
    if (entry == d->jobs.end()) {
        detail::app_log()->error("JobManager::abort called, but Job does not exist");
        return false;
    }
    auto* device = job.device();
    auto const assay = entry->second->assay()->shared_ptr();
    // Ending the job ends its workflow, unless somebody else still holds the job.
    d->jobs.erase(entry);
    if (assay->is_empty())
        detail::remove_assay(*assay, *d->assays);
    Q_EMIT job_finished(device);
    return true;
}

bool JobManager::abort(osr::devices::Device const& device)
{
    auto const running = job(device);
    return running && abort(*running);
}

} // namespace readout

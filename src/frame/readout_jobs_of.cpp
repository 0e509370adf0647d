/*
 * Builds two callbacks over one job manager, which both share and keep alive.
 */
#include "frame/readout_jobs_of.h"

#include "readout/jobs/job.h"
#include "readout/jobs/job_manager.h"

#include "devices/device.h"

namespace frame {

controllers::protocol::ReadoutJobs readout_jobs_of(std::shared_ptr<readout::JobManager> const& jobs)
{
    return {.start = [jobs](data::protocol::BaseProtocol const& protocol,
                            std::shared_ptr<osr::devices::Device> device) -> QObject* {
                // The caller gets a plain pointer it must not delete, valid while the manager
                // keeps the job.
                return jobs->create(protocol, std::move(device)).get();
            },
            .busy = [jobs](osr::devices::Device const& device) { return jobs->has_job(device); }};
}

} // namespace frame

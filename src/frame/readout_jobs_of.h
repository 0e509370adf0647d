#pragma once

// What the protocol controller needs of the readout job manager: it starts readouts and tells which
// readers are busy. The job manager keeps every job it makes, so the controller gets the job's
// object only.

#include "controllers/protocol/readout_jobs.h"

#include <memory>

namespace readout {
class JobManager;
}

namespace frame {

[[nodiscard]] controllers::protocol::ReadoutJobs readout_jobs_of(std::shared_ptr<readout::JobManager> const& jobs);

} // namespace frame

#pragma once

// Keeps at most one readout job per connected reader: creates the job when the user starts a
// protocol on a reader, finds it by the reader, aborts it, and cleans it up when its assay reports
// the readout finished. Every change of a job's evaluable data asks the evaluation coordinator for
// an evaluation. GUI thread only.

#include <QObject>

#include <memory>

namespace data::assay::evaluation {
class AssayEvaluationCoordinator;
}
namespace data::protocol {
class BaseProtocol;
}
namespace osr::devices {
class Device;
}
namespace osr::foundation::data {
class DataManagerRegistry;
}
namespace readout {
class PlateWarningService;
}

namespace readout {

class Job;

namespace detail {
class JobManagerPrivate;
}

class JobManager : public QObject {
    Q_OBJECT

public:
    // `assays` holds the assay data managers; the plate-warning service goes to every plate
    // workflow.
    JobManager(std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays,
               std::shared_ptr<readout::PlateWarningService> plate_warnings,
               std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> coordinator);
    ~JobManager() override;

    // Starts a readout of the protocol on the reader: a new assay at the top of its result list,
    // named after the protocol, and the workflow its settings ask for. A job already running on
    // the reader is replaced, once the new one is known to be possible. Null (logged) when the
    // reader is null or closed, or no job can run the protocol.
    std::shared_ptr<Job> create(data::protocol::BaseProtocol const& protocol, std::shared_ptr<osr::devices::Device> device);
    // The reader's job, or null.
    [[nodiscard]] std::shared_ptr<Job> job(osr::devices::Device const& device) const;
    [[nodiscard]] bool has_job(osr::devices::Device const& device) const;
    // Ends the job running on the job's reader; an assay without readings leaves its result list.
    // False (logged) when the reader has no job.
    bool abort(Job const& job);
    bool abort(osr::devices::Device const& device);
    // Ends every job as destroying the manager does: a readout still running marks its result
    // aborted and stops its reader.
    void end_jobs();

Q_SIGNALS:
    void job_created(osr::devices::Device* device);
    void job_finished(osr::devices::Device* device);
    // Follows every job_created and job_finished at once.
    void has_job_changed(osr::devices::Device* device);

private:
    friend class detail::JobManagerPrivate;
    std::unique_ptr<detail::JobManagerPrivate> d;
};

} // namespace readout

/*
 * Holds the shared assay, reader and workflow of one run and hands them out as plain pointers that
 * stay owned by the job's shared pointers.
 */
#include "readout/jobs/job.h"

#include "data/assay/base_assay.h"
#include "data/protocol/base_protocol.h"
#include "devices/device.h"
#include "readout/base_workflow.h"

#include <stdexcept>

namespace readout {

namespace detail {

// Declared in the order the parts are given up in reverse: the workflow first, the reader last.
struct JobPrivate {
    std::shared_ptr<osr::devices::Device> device;
    std::shared_ptr<data::assay::BaseAssay> assay;
    std::shared_ptr<BaseWorkflow> workflow;
};

} // namespace detail

Job::Job(std::shared_ptr<data::assay::BaseAssay> assay, std::shared_ptr<osr::devices::Device> device,
         std::shared_ptr<BaseWorkflow> workflow)
    : d(std::make_unique<detail::JobPrivate>(std::move(device), std::move(assay), std::move(workflow)))
{
}

// Defined here because unique_ptr needs the complete JobPrivate to delete it, and the header only
// declares that type.
Job::~Job() = default;

data::assay::BaseAssay* Job::assay() const { return d->assay.get(); }
osr::devices::Device* Job::device() const { return d->device.get(); }
BaseWorkflow* Job::workflow() const { return d->workflow.get(); }

data::protocol::BaseProtocol const* Job::protocol() const
{
    // Needs a non-null assay. The pointer returned does not share ownership, so callers must not
    // keep it beyond the assay's hold on its protocol.
    auto const* protocol = d->assay->protocol_base().get();
    if (protocol == nullptr)
        throw std::runtime_error("The assay's protocol is empty or has an unexpected protocol type.");
    return protocol;
}

// These four serve as READ functions of the Qt properties; protocol_ptr passes on the exception of
// protocol().
data::assay::BaseAssay* Job::assay_ptr() const { return assay(); }
osr::devices::Device* Job::device_ptr() const { return device(); }
data::protocol::BaseProtocol const* Job::protocol_ptr() const { return protocol(); }
BaseWorkflow* Job::workflow_ptr() const { return workflow(); }

} // namespace readout

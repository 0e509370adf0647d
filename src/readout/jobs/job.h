#pragma once

// One readout: a protocol run on one connected reader. It binds the assay made for the run, the
// reader and the workflow that drives the reader through the protocol's steps. The job shares
// them: the assay also lives in its result list, and the job manager, which keeps the job, ends it.

#include <QObject>

#include <memory>

namespace data::assay {
class BaseAssay;
}
namespace data::protocol {
class BaseProtocol;
}
namespace osr::devices {
class Device;
}

namespace readout {

class BaseWorkflow;

namespace detail {
struct JobPrivate;
}

class Job : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("data/assay/base_assay.h")
    Q_MOC_INCLUDE("data/protocol/base_protocol.h")
    Q_MOC_INCLUDE("devices/device.h")
    Q_MOC_INCLUDE("readout/base_workflow.h")
    Q_PROPERTY(data::assay::BaseAssay* assay READ assay_ptr CONSTANT FINAL)
    Q_PROPERTY(osr::devices::Device* device READ device_ptr CONSTANT FINAL)
    Q_PROPERTY(data::protocol::BaseProtocol const* protocol READ protocol_ptr CONSTANT FINAL)
    Q_PROPERTY(readout::BaseWorkflow* workflow READ workflow_ptr CONSTANT FINAL)

public:
    Job(std::shared_ptr<data::assay::BaseAssay> assay, std::shared_ptr<osr::devices::Device> device,
        std::shared_ptr<BaseWorkflow> workflow);
    // Ends the workflow first, then lets go of the assay and the reader.
    ~Job() override;

    [[nodiscard]] data::assay::BaseAssay* assay() const;
    [[nodiscard]] osr::devices::Device* device() const;
    [[nodiscard]] BaseWorkflow* workflow() const;
    // The assay's own copy of the protocol; throws std::runtime_error when the assay holds none.
    [[nodiscard]] data::protocol::BaseProtocol const* protocol() const;

    [[nodiscard]] data::assay::BaseAssay* assay_ptr() const;
    [[nodiscard]] osr::devices::Device* device_ptr() const;
    [[nodiscard]] data::protocol::BaseProtocol const* protocol_ptr() const;
    [[nodiscard]] BaseWorkflow* workflow_ptr() const;

private:
    std::unique_ptr<detail::JobPrivate> d;
};

} // namespace readout

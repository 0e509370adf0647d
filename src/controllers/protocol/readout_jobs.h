#pragma once

// What the protocol controller needs of the readouts: starting one, and whether a reader is busy
// with one. Start-up fills it from the readout job manager; without it no readout starts (the
// refusal is logged) and no reader is busy.

#include <QObject>

#include <functional>
#include <memory>

namespace data::protocol {
class BaseProtocol;
}
namespace osr::devices {
class Device;
}

namespace controllers::protocol {

struct ReadoutJobs {
    // Starts a readout of the protocol on the reader and answers its job, or null when the job
    // manager refused (it logs why). The job manager keeps the job.
    std::function<QObject*(data::protocol::BaseProtocol const& protocol, std::shared_ptr<osr::devices::Device> device)>
        start;
    // Whether a readout runs on the reader.
    std::function<bool(osr::devices::Device const& device)> busy;
};

} // namespace controllers::protocol

#pragma once

// What the readout asks of a device model, told once per protocol type: the model's readout folder
// fills a ReadoutKind and registers it at start-up, together with the assay and protocol parts
// below it (register_reader() in each model's folder).

#include "data/protocol/capabilities.h"

#include <memory>
#include <string>
#include <vector>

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
class PlateWarningService;
}

namespace readout {

class BaseWorkflow;

// A type whose workflow waits in its timer steps; the others refuse a protocol with one when they
// are built.
struct TimerSteps {
    bool (*run)(data::protocol::BaseProtocol const& protocol);
};

// A model whose readers the device manager lists, by their driver id.
struct ListedReaders {
    char const* driver;
};

// What every readout type answers; what a type may lack it offers as a capability
// (capabilities.h): TimerSteps, ListedReaders.
struct ReadoutKind {
    // The workflow an assay's protocol copy asks for, to be started on the reader; null (logged)
    // when its settings ask for none. Throws std::runtime_error for steps the workflow cannot run.
    // Plate workflows report their measuring to `plate_warnings` (none when null).
    using MakeWorkflow = std::shared_ptr<BaseWorkflow> (*)(
        osr::devices::Device& device, std::shared_ptr<data::assay::BaseAssay> const& assay,
        std::shared_ptr<readout::PlateWarningService> const& plate_warnings);

    // The protocol type id.
    std::string type_id;
    MakeWorkflow make_workflow;
    // What the type offers beyond this (`capabilities.find<Capability>()`).
    data::protocol::Capabilities capabilities = {};
};

void register_readout_kind(ReadoutKind kind);

// The record of the protocol's type; null for null and for a protocol of no device model or of no
// registered type.
[[nodiscard]] ReadoutKind const* readout_kind(data::protocol::BaseProtocol const* protocol);
// Every registered type's record.
[[nodiscard]] std::vector<ReadoutKind const*> readout_kinds();

} // namespace readout

#pragma once

// What the readout asks of a device model, told once per protocol type: the model's readout folder
// fills a ReadoutReader and registers it at start-up, together with the assay and protocol parts
// below it (register_reader() in each model's folder).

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

struct ReadoutReader {
    // The workflow an assay's protocol copy asks for, to be started on the reader; null (logged)
    // when its settings ask for none. Throws std::runtime_error for steps the workflow cannot run.
    // Plate workflows report their measuring to `plate_warnings` (none when null).
    using MakeWorkflow = std::shared_ptr<BaseWorkflow> (*)(
        osr::devices::Device& device, std::shared_ptr<data::assay::BaseAssay> const& assay,
        std::shared_ptr<readout::PlateWarningService> const& plate_warnings);

    // The protocol type id.
    std::string type_id;
    MakeWorkflow make_workflow = nullptr;
    // Whether the workflow for the protocol waits in its timer steps; the others refuse a protocol
    // with one when they are built. Null: none does.
    bool (*runs_timer_steps)(data::protocol::BaseProtocol const& protocol) = nullptr;
    // The driver id of the model's readers, which the device manager lists; null for a model whose
    // readers are not listed.
    char const* listed_driver = nullptr;
};

void register_readout_reader(ReadoutReader reader);

// The record of the protocol's type; null for null and for a protocol of no device model or of no
// registered type.
[[nodiscard]] ReadoutReader const* readout_reader(data::protocol::BaseProtocol const* protocol);
// Every registered type's record.
[[nodiscard]] std::vector<ReadoutReader const*> readout_readers();

} // namespace readout

#pragma once

// Which device type a connected reader is, and what the device layer does differently for it, told
// by each reader model's folder at start-up (with the model's other records). A reader is of the
// first registered type whose driver it reports and whose variant feature, if the type names one,
// it has or describes; a reader of no registered type has none. Registered before the first
// reader is listed; read from the GUI thread.

#include "device/typed_device_model.h"

#include <optional>

namespace osr::devices {
class Device;
}

namespace device {

struct ReaderType {
    TypedDeviceModel::DeviceType type{};
    // The start of the driver id its readers report (letter case significant).
    char const* driver = nullptr;
    // The feature that sets the type apart from the driver's other types; a listed reader that
    // gains it changes its type. None: every reader of the driver is of the type.
    std::optional<int> variant_feature;
    // Whether a plate readout on the reader warns of what its plate slot reports.
    bool watches_plate_slot = false;
    // Whether that watch also polls for the plate's presence while the readout runs.
    bool polls_plate_presence = false;
};

// A second record of the same device type is ignored.
void register_reader_type(ReaderType type);

// The record of the reader's type; null for a reader of no registered type.
[[nodiscard]] ReaderType const* reader_type(osr::devices::Device const& reader);

// Whether gaining the feature may change a reader's type.
[[nodiscard]] bool is_variant_feature(int feature);

} // namespace device

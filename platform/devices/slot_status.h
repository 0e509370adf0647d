#pragma once

#include <QMetaType>

namespace osr::devices {

// What the reader's slot holds: the descriptor and the result of `Device::DF_SlotStatus`.
enum class SlotStatus : int {
    Empty = 0,
    Occupied = 1,
};

} // namespace osr::devices

Q_DECLARE_METATYPE(osr::devices::SlotStatus)

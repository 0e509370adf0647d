#pragma once

#include <QMetaType>

namespace osr::devices {

// The side a fluorescence reader reads the plate from: the descriptor and the result of
// `Device::DF_ReadoutOrientation`. `topSide()` true means the optics sit below the plate
// (bottom reading), as the reader reports it.
class Orientation_result {
public:
    Orientation_result() = default;
    explicit Orientation_result(bool top_side) : top_side_(top_side) {}

    [[nodiscard]] bool topSide() const { return top_side_; }

    friend bool operator==(Orientation_result const&, Orientation_result const&) = default;

private:
    bool top_side_ = true;
};

} // namespace osr::devices

Q_DECLARE_METATYPE(osr::devices::Orientation_result)

#pragma once

#include "data/assay/plate_assay.h"

#include <optional>

namespace data::assay::detail {

class PlateAssayPrivate {
public:
    PlateAssay* owner;
    std::optional<PlateMeasurement> transient;
    std::optional<PlateAssay::TimePoint> transient_start;
    // The protocol copy's labels per well, made on first use: a listed result that is never opened
    // or evaluated never needs them.
    mutable std::optional<PlateAssay::WellLabels> assigned_labels;
};

} // namespace data::assay::detail

#pragma once

#include "data/assay/plate_assay.h"

#include <optional>

namespace data::assay::detail {

class PlateAssayPrivate {
public:
    PlateAssay* owner;
    std::optional<PlateMeasurement> transient;
    std::optional<PlateAssay::TimePoint> transient_start;
    PlateAssay::WellLabels assigned_labels;
};

} // namespace data::assay::detail

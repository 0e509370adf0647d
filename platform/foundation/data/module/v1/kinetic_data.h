#pragma once

// The plate readings of a kinetic readout, grouped by the scheduled start of their cycle.

#include "foundation/data/module/v1/plate_measurement.h"

#include <boost/describe/class.hpp>

#include <chrono>
#include <vector>

namespace osr::foundation::data::module::v1 {

struct KineticMeasurementRecord {
    std::chrono::system_clock::time_point scheduled_start{};
    std::vector<PlateMeasurement> measurements;

    bool operator==(KineticMeasurementRecord const&) const = default;
};
BOOST_DESCRIBE_STRUCT(KineticMeasurementRecord, (), (scheduled_start, measurements))

struct KineticData {
    std::vector<KineticMeasurementRecord> measurements;

    bool operator==(KineticData const&) const = default;
};
BOOST_DESCRIBE_STRUCT(KineticData, (), (measurements))

} // namespace osr::foundation::data::module::v1

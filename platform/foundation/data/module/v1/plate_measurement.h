#pragma once

// One reading of a whole plate: one value per well in well order.

#include "foundation/data/v2/double_value.h"

#include <boost/describe/class.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace osr::foundation::data::module::v1 {

struct WellMeasurement {
    data::v2::DoubleValue value;
    std::chrono::system_clock::time_point timestamp{};
    std::string quantity; // the measured quantity as the readout names it

    bool operator==(WellMeasurement const&) const = default;
};
BOOST_DESCRIBE_STRUCT(WellMeasurement, (), (value, timestamp, quantity))

struct PlateMeasurement {
    std::vector<WellMeasurement> values;

    bool operator==(PlateMeasurement const&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlateMeasurement, (), (values))

} // namespace osr::foundation::data::module::v1

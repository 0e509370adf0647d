#pragma once

// The plate readings of an endpoint readout.

#include "foundation/data/module/v1/plate_measurement.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace osr::foundation::data::module::v1 {

struct EndpointData {
    std::vector<PlateMeasurement> measurements; // stored as "measurement"

    bool operator==(EndpointData const&) const = default;
};
BOOST_DESCRIBE_STRUCT(EndpointData, (), (measurements))

} // namespace osr::foundation::data::module::v1

OSR_JSON_RENAME(osr::foundation::data::module::v1::EndpointData, measurements, "measurement");

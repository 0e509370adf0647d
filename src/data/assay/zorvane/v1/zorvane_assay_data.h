#pragma once

// Stored Zorvane assay, version 1: the common record of form 6; the readings were plain numbers
// and each kind of reading kept a sample result table of its own.

#include "data/protocol/zorvane/v1/zorvane_protocol_data.h"
#include "foundation/data/common/commondata/common_data_v6.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace data::assay::zorvane::v2 {
struct ZorvaneAssayData;
}

namespace data::assay::zorvane::v1 {

struct ZorvaneWellMeasurement {
    double value = 0.0;
    std::chrono::system_clock::time_point timestamp{};
    std::string quantity;
};
BOOST_DESCRIBE_STRUCT(ZorvaneWellMeasurement, (), (value, timestamp, quantity))

struct ZorvanePlateMeasurement {
    std::vector<ZorvaneWellMeasurement> values;
};
BOOST_DESCRIBE_STRUCT(ZorvanePlateMeasurement, (), (values))

struct ZorvaneEndpointData {
    std::vector<ZorvanePlateMeasurement> measurement;
    osr::foundation::data::module::v3::Table sample_result_table;
};
BOOST_DESCRIBE_STRUCT(ZorvaneEndpointData, (), (measurement, sample_result_table))

struct ZorvaneKineticMeasurementRecord {
    std::chrono::system_clock::time_point scheduled_start{};
    std::vector<ZorvanePlateMeasurement> measurements;
};
BOOST_DESCRIBE_STRUCT(ZorvaneKineticMeasurementRecord, (), (scheduled_start, measurements))

struct ZorvaneKineticData {
    std::vector<ZorvaneKineticMeasurementRecord> measurements;
    osr::foundation::data::module::v3::Table sample_result_table;
};
BOOST_DESCRIBE_STRUCT(ZorvaneKineticData, (), (measurements, sample_result_table))

struct ZorvaneAssayData {
    osr::foundation::json::Literal<"1"> derived_version;
    osr::foundation::data::common::commondata::v6::CommonDataField common;
    protocol::zorvane::v1::ZorvaneProtocolData protocol;
    std::optional<ZorvaneEndpointData> endpoint;
    std::optional<ZorvaneKineticData> kinetic;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(ZorvaneAssayData, (), (derived_version, common, protocol, endpoint, kinetic))

// Readings become stored numbers without a display format, the sample result tables are dropped
// and the numbers of the ".samples_result" tables (except the "well" column) become absorbances.
v2::ZorvaneAssayData migrate_one(ZorvaneAssayData const& data);

} // namespace data::assay::zorvane::v1

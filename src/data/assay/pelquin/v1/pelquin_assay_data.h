#pragma once

// Stored Pelquin assay, version 1: the common record of form 1, whose label-table modules hold the
// labels and, per readout, their readings.

#include "data/protocol/pelquin/v1/pelquin_protocol_data.h"
#include "foundation/data/common/commondata/common_data_v1.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

namespace data::assay::pelquin::v2 {
struct PelquinAssayData;
}

namespace data::assay::pelquin::v1 {

struct PelquinAssayData {
    osr::foundation::json::Literal<"1"> derived_version;
    osr::foundation::data::common::commondata::v1::CommonDataField common;
    protocol::pelquin::v1::PelquinProtocolData protocol;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(PelquinAssayData, (), (derived_version, common, protocol))

v2::PelquinAssayData migrate_one(PelquinAssayData const& data);

} // namespace data::assay::pelquin::v1

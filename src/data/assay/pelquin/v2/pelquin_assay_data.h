#pragma once

// Stored Pelquin assay, version 2: label tables, a readouts table and one measurement table per
// readout, in the common record of form 2.

#include "data/protocol/pelquin/v2/pelquin_protocol_data.h"
#include "foundation/data/common/commondata/common_data_v2.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

namespace data::assay::pelquin::v3 {
struct PelquinAssayData;
}

namespace data::assay::pelquin::v2 {

struct PelquinAssayData {
    osr::foundation::json::Literal<"2"> derived_version;
    osr::foundation::data::common::commondata::v2::CommonDataField common;
    protocol::pelquin::v2::PelquinProtocolData protocol;
    // Not stored: the migration dropped readings it could not place, so the older stored form is
    // kept rather than written back without them.
    bool keep_stored_form = false;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(PelquinAssayData, (), (derived_version, common, protocol))

v3::PelquinAssayData migrate_one(PelquinAssayData const& data);

} // namespace data::assay::pelquin::v2

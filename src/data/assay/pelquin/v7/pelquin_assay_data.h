#pragma once

// Stored Pelquin assay, version 7: numbers in result tables, the formula variables "BK" and
// "ST_<n>" counted from 0 and the labels' short names; the protocol stays at version 6.

#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"
#include "foundation/data/common/commondata/common_data_v7.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

namespace data::assay::pelquin::v8 {
struct PelquinAssayData;
}

namespace data::assay::pelquin::v7 {

struct PelquinAssayData {
    osr::foundation::json::Literal<"7"> derived_version;
    osr::foundation::data::common::commondata::v7::CommonDataField common;
    protocol::pelquin::v6::PelquinProtocolData protocol;
    // Not stored: the migration dropped readings it could not place, so the older stored form is
    // kept rather than written back without them.
    bool keep_stored_form = false;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(PelquinAssayData, (), (derived_version, common, protocol))

v8::PelquinAssayData migrate_one(PelquinAssayData const& data);

} // namespace data::assay::pelquin::v7

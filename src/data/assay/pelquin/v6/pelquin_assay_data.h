#pragma once

// Stored Pelquin assay, version 6: as version 2 over the common record of form 6; result numbers
// may still be texts and validation formulas use the older variable names.

#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"
#include "foundation/data/common/commondata/common_data_v6.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

namespace data::assay::pelquin::v7 {
struct PelquinAssayData;
}

namespace data::assay::pelquin::v6 {

struct PelquinAssayData {
    osr::foundation::json::Literal<"6"> derived_version;
    osr::foundation::data::common::commondata::v6::CommonDataField common;
    protocol::pelquin::v6::PelquinProtocolData protocol;
    // Not stored: the migration dropped readings it could not place, so the older stored form is
    // kept rather than written back without them.
    bool keep_stored_form = false;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(PelquinAssayData, (), (derived_version, common, protocol))

v7::PelquinAssayData migrate_one(PelquinAssayData const& data);

} // namespace data::assay::pelquin::v6

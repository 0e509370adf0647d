#pragma once

// Stored Pelquin assay, version 8: as version 7 over the common record of form 8, whose module list
// holds the assay's fitting parameters.

#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"
#include "foundation/data/common/commondata/common_data_v8.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

namespace data::assay::pelquin::v9 {
struct PelquinAssayData;
}

namespace data::assay::pelquin::v8 {

struct PelquinAssayData {
    osr::foundation::json::Literal<"8"> derived_version;
    osr::foundation::data::common::commondata::v8::CommonDataField common;
    protocol::pelquin::v7::PelquinProtocolData protocol;
    // Not stored: the migration dropped readings it could not place, so the older stored form is
    // kept rather than written back without them.
    bool keep_stored_form = false;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(PelquinAssayData, (), (derived_version, common, protocol))

v9::PelquinAssayData migrate_one(PelquinAssayData const& data);

} // namespace data::assay::pelquin::v8

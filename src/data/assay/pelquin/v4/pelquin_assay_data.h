#pragma once

// Stored Pelquin assay, version 4: as version 2 over the common record of form 4.

#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"
#include "foundation/data/common/commondata/common_data_v4.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

namespace data::assay::pelquin::v5 {
struct PelquinAssayData;
}

namespace data::assay::pelquin::v4 {

struct PelquinAssayData {
    osr::foundation::json::Literal<"4"> derived_version;
    osr::foundation::data::common::commondata::v4::CommonDataField common;
    protocol::pelquin::v4::PelquinProtocolData protocol;
    // Not stored: the migration dropped readings it could not place, so the older stored form is
    // kept rather than written back without them.
    bool keep_stored_form = false;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(PelquinAssayData, (), (derived_version, common, protocol))

v5::PelquinAssayData migrate_one(PelquinAssayData const& data);

} // namespace data::assay::pelquin::v4

#pragma once

// Stored Pelquin protocol, version 5: the common record of form 5 holds every module.

#include "foundation/data/common/commondata/common_data_v5.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>


namespace data::protocol::pelquin::v6 {
struct PelquinProtocolData;
}

namespace data::protocol::pelquin::v5 {

struct PelquinProtocolData {
    osr::foundation::json::Literal<"5"> derived_version;
    osr::foundation::data::common::commondata::v5::CommonDataField common;
    bool starred = false;
    bool fresh = false; // never stored: the protocol is new and not yet saved by the user

    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }

    bool operator==(PelquinProtocolData const&) const = default;
};
BOOST_DESCRIBE_STRUCT(PelquinProtocolData, (), (derived_version, common, starred))

v6::PelquinProtocolData migrate_one(PelquinProtocolData const& data);

} // namespace data::protocol::pelquin::v5

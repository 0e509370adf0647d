#pragma once

// Stored Pelquin protocol, version 6: the common record of form 7 holds every module.

#include "foundation/data/common/commondata/common_data_v7.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>


namespace data::protocol::pelquin::v7 {
struct PelquinProtocolData;
}

namespace data::protocol::pelquin::v6 {

struct PelquinProtocolData {
    osr::foundation::json::Literal<"6"> derived_version;
    osr::foundation::data::common::commondata::v7::CommonDataField common;
    bool starred = false;
    bool fresh = false; // never stored: the protocol is new and not yet saved by the user

    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }

    bool operator==(PelquinProtocolData const&) const = default;
};
BOOST_DESCRIBE_STRUCT(PelquinProtocolData, (), (derived_version, common, starred))

v7::PelquinProtocolData migrate_one(PelquinProtocolData const& data);

} // namespace data::protocol::pelquin::v6

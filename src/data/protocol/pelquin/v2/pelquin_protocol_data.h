/*
 * Defines the version 2 record and declares its step to version 3, whose struct is only forward
 * declared: a function declaration may name an incomplete return type.
 */
#pragma once

// Stored Pelquin protocol, version 2: the common record of form 2 holds every module.

#include "foundation/data/common/commondata/common_data_v2.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>


namespace data::protocol::pelquin::v3 {
struct PelquinProtocolData;
}

namespace data::protocol::pelquin::v2 {

struct PelquinProtocolData {
    osr::foundation::json::Literal<"2"> derived_version;
    osr::foundation::data::common::commondata::v2::CommonDataField common;
    bool starred = false;

    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }

    bool operator==(PelquinProtocolData const&) const = default;
};
// A new field has to be listed here too, or Boost.Describe does not see it.
BOOST_DESCRIBE_STRUCT(PelquinProtocolData, (), (derived_version, common, starred))

v3::PelquinProtocolData migrate_one(PelquinProtocolData const& data);

} // namespace data::protocol::pelquin::v2

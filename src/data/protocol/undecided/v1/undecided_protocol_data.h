#pragma once

// Stored undecided protocol, version 1: the common record of form 7.

#include "foundation/data/common/commondata/common_data_v7.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>


namespace data::protocol::undecided::v2 {
struct UndecidedProtocolData;
}

namespace data::protocol::undecided::v1 {

struct UndecidedProtocolData {
    osr::foundation::json::Literal<"1"> derived_version;
    osr::foundation::data::common::commondata::v7::CommonData common;
    bool starred = false;
    bool fresh = false; // never stored: the protocol is new and not yet saved by the user

    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }

    bool operator==(UndecidedProtocolData const&) const = default;
};
BOOST_DESCRIBE_STRUCT(UndecidedProtocolData, (), (derived_version, common, starred))

v2::UndecidedProtocolData migrate_one(UndecidedProtocolData const& data);

} // namespace data::protocol::undecided::v1

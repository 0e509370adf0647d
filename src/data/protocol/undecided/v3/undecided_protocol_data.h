#pragma once

// Stored undecided protocol, version 3 (the latest): the current common record and the star; a
// protocol without a device model has no settings of its own.

#include "foundation/data/common/v1/common_protocol_data.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>


namespace data::protocol::undecided::v3 {

struct UndecidedProtocolData {
    osr::foundation::json::Literal<"3"> derived_version;
    osr::foundation::data::common::v1::CommonProtocolDataField common;
    bool starred = false;
    bool fresh = false; // never stored: the protocol is new and not yet saved by the user

    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }

    bool operator==(UndecidedProtocolData const&) const = default;
};
BOOST_DESCRIBE_STRUCT(UndecidedProtocolData, (), (derived_version, common, starred))

} // namespace data::protocol::undecided::v3

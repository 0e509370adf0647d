/*
 * Sets how an undecided protocol is stored and compiles its serializer once for all users of the
 * header. The version table names the latest form first, then each stored form from 1 to 3 in
 * ascending order.
 */
#include "data/protocol/undecided/undecided_protocol_serializer.h"

#include "data/protocol/undecided/v1/undecided_protocol_data.h"
#include "data/protocol/undecided/v2/undecided_protocol_data.h"
#include "foundation/data/templates/stored_record_text.h"
#include "foundation/data/templates/versioned_data.h"

namespace osr::foundation::data {

using ::data::protocol::undecided::v3::UndecidedProtocolData;

// Stands before the instantiation below, because a specialization must be declared before its
// first use.
template<>
struct StoredForm<UndecidedProtocolData> {
    static constexpr auto versions = version_table<UndecidedProtocolData,
                                                   ::data::protocol::undecided::v1::UndecidedProtocolData,
                                                   ::data::protocol::undecided::v2::UndecidedProtocolData,
                                                   ::data::protocol::undecided::v3::UndecidedProtocolData>();
    static constexpr auto write = write_record_leaving_out_absent<UndecidedProtocolData>;
};

template struct VersionedSerializer<UndecidedProtocolData>;

} // namespace osr::foundation::data

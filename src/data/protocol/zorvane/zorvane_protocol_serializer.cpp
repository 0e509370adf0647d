/*
 * Ties the protocol's record to its stored form and instantiates the serializer that reads and
 * writes it.
 */
#include "data/protocol/zorvane/zorvane_protocol_serializer.h"

#include "foundation/data/templates/versioned_data.h"
#include "data/protocol/zorvane/v1/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v2/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v3/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"
#include "foundation/data/templates/stored_record_text.h"

namespace osr::foundation::data {

using ::data::protocol::zorvane::v5::ZorvaneProtocolData;

// Must stay ahead of the instantiation below: a specialization has to be declared before the first
// use that would instantiate the primary template.
template<>
struct StoredForm<ZorvaneProtocolData> {
    // The current record comes first as the target, then versions 1 to 5 in ascending order, which
    // is why version 5 appears twice.
    static constexpr auto versions = version_table<ZorvaneProtocolData,
                                                   ::data::protocol::zorvane::v1::ZorvaneProtocolData,
                                                   ::data::protocol::zorvane::v2::ZorvaneProtocolData,
                                                   ::data::protocol::zorvane::v3::ZorvaneProtocolData,
                                                   ::data::protocol::zorvane::v4::ZorvaneProtocolData,
                                                   ::data::protocol::zorvane::v5::ZorvaneProtocolData>();
    static constexpr auto write = write_record_leaving_out_absent<ZorvaneProtocolData>;
};

template struct VersionedSerializer<ZorvaneProtocolData>;

} // namespace osr::foundation::data

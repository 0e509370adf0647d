#include "data/protocol/zorvane/zorvane_protocol_serializer.h"

#include "data/protocol/versioned_data.h"
#include "data/protocol/zorvane/v1/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v2/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v3/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"
#include "data/stored_record_text.h"

namespace data::protocol {

using zorvane::v5::ZorvaneProtocolData;

template<>
struct StoredForm<ZorvaneProtocolData> {
    static constexpr auto versions = version_table<ZorvaneProtocolData,
                                                   zorvane::v1::ZorvaneProtocolData,
                                                   zorvane::v2::ZorvaneProtocolData,
                                                   zorvane::v3::ZorvaneProtocolData,
                                                   zorvane::v4::ZorvaneProtocolData,
                                                   zorvane::v5::ZorvaneProtocolData>();
    static constexpr auto write = ::data::write_record_leaving_out_absent<ZorvaneProtocolData>;
};

template struct VersionedSerializer<ZorvaneProtocolData>;

} // namespace data::protocol

#include "data/protocol/zorvane/zorvane_protocol_serializer.h"

#include "data/protocol/versioned_data.h"
#include "data/protocol/zorvane/v1/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v2/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v3/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"
#include "data/stored_record_text.h"

#include <array>

namespace data::protocol {

using zorvane::v5::ZorvaneProtocolData;

template<>
struct StoredForm<ZorvaneProtocolData> {
    static constexpr std::array<VersionEntry<ZorvaneProtocolData>, 5> versions{{
        {1, zorvane::v1::deserialize_to_latest},
        {2, zorvane::v2::deserialize_to_latest},
        {3, zorvane::v3::deserialize_to_latest},
        {4, zorvane::v4::deserialize_to_latest},
        {5, zorvane::v5::deserialize_to_latest},
    }};
    static constexpr auto write = ::data::write_record_leaving_out_absent<ZorvaneProtocolData>;
};

template struct VersionedSerializer<ZorvaneProtocolData>;

} // namespace data::protocol

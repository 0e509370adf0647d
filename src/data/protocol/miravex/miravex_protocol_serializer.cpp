#include "data/protocol/miravex/miravex_protocol_serializer.h"

#include "data/protocol/miravex/v1/miravex_protocol_data.h"
#include "data/protocol/miravex/v2/miravex_protocol_data.h"
#include "data/protocol/miravex/v3/miravex_protocol_data.h"
#include "data/protocol/versioned_data.h"
#include "data/stored_record_text.h"

#include <array>

namespace data::protocol {

using miravex::v4::MiravexProtocolData;

template<>
struct StoredForm<MiravexProtocolData> {
    static constexpr std::array<VersionEntry<MiravexProtocolData>, 4> versions{{
        {1, miravex::v1::deserialize_to_latest},
        {2, miravex::v2::deserialize_to_latest},
        {3, miravex::v3::deserialize_to_latest},
        {4, miravex::v4::deserialize_to_latest},
    }};
    static constexpr auto write = ::data::write_record_leaving_out_absent<MiravexProtocolData>;
};

template struct VersionedSerializer<MiravexProtocolData>;

} // namespace data::protocol

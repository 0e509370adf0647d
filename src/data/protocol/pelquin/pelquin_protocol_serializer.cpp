#include "data/protocol/pelquin/pelquin_protocol_serializer.h"

#include "data/protocol/pelquin/v1/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v2/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v3/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v5/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "data/protocol/versioned_data.h"
#include "data/stored_record_text.h"

#include <array>

namespace data::protocol {

using pelquin::v9::PelquinProtocolData;

template<>
struct StoredForm<PelquinProtocolData> {
    static constexpr std::array<VersionEntry<PelquinProtocolData>, 9> versions{{
        {1, pelquin::v1::deserialize_to_latest},
        {2, pelquin::v2::deserialize_to_latest},
        {3, pelquin::v3::deserialize_to_latest},
        {4, pelquin::v4::deserialize_to_latest},
        {5, pelquin::v5::deserialize_to_latest},
        {6, pelquin::v6::deserialize_to_latest},
        {7, pelquin::v7::deserialize_to_latest},
        {8, pelquin::v8::deserialize_to_latest},
        {9, pelquin::v9::deserialize_to_latest},
    }};
    static constexpr auto write = ::data::write_record_leaving_out_absent<PelquinProtocolData>;
};

template struct VersionedSerializer<PelquinProtocolData>;

} // namespace data::protocol

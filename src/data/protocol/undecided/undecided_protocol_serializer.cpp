#include "data/protocol/undecided/undecided_protocol_serializer.h"

#include "data/protocol/undecided/v1/undecided_protocol_data.h"
#include "data/protocol/undecided/v2/undecided_protocol_data.h"
#include "data/protocol/versioned_data.h"

#include <array>

namespace data::protocol {

using undecided::v3::UndecidedProtocolData;

template<>
struct StoredForm<UndecidedProtocolData> {
    static constexpr std::array<VersionEntry<UndecidedProtocolData>, 3> versions{{
        {1, undecided::v1::deserialize_to_latest},
        {2, undecided::v2::deserialize_to_latest},
        {3, undecided::v3::deserialize_to_latest},
    }};
    static constexpr auto write = write_record<UndecidedProtocolData>;
};

template struct VersionedSerializer<UndecidedProtocolData>;

} // namespace data::protocol

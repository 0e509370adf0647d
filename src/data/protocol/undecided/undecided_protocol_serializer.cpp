#include "data/protocol/undecided/undecided_protocol_serializer.h"

#include "data/protocol/undecided/v1/undecided_protocol_data.h"
#include "data/protocol/undecided/v2/undecided_protocol_data.h"
#include "data/protocol/versioned_data.h"

namespace data::protocol {

using undecided::v3::UndecidedProtocolData;

template<>
struct StoredForm<UndecidedProtocolData> {
    static constexpr auto versions = version_table<UndecidedProtocolData,
                                                   undecided::v1::UndecidedProtocolData,
                                                   undecided::v2::UndecidedProtocolData,
                                                   undecided::v3::UndecidedProtocolData>();
    static constexpr auto write = write_record<UndecidedProtocolData>;
};

template struct VersionedSerializer<UndecidedProtocolData>;

} // namespace data::protocol

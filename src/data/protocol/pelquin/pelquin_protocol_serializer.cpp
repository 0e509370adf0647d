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

namespace data::protocol {

using pelquin::v9::PelquinProtocolData;

template<>
struct StoredForm<PelquinProtocolData> {
    static constexpr auto versions = version_table<PelquinProtocolData,
                                                   pelquin::v1::PelquinProtocolData,
                                                   pelquin::v2::PelquinProtocolData,
                                                   pelquin::v3::PelquinProtocolData,
                                                   pelquin::v4::PelquinProtocolData,
                                                   pelquin::v5::PelquinProtocolData,
                                                   pelquin::v6::PelquinProtocolData,
                                                   pelquin::v7::PelquinProtocolData,
                                                   pelquin::v8::PelquinProtocolData,
                                                   pelquin::v9::PelquinProtocolData>();
    static constexpr auto write = ::data::write_record_leaving_out_absent<PelquinProtocolData>;
};

template struct VersionedSerializer<PelquinProtocolData>;

} // namespace data::protocol

#include "data/protocol/miravex/miravex_protocol_serializer.h"

#include "data/protocol/miravex/v1/miravex_protocol_data.h"
#include "data/protocol/miravex/v2/miravex_protocol_data.h"
#include "data/protocol/miravex/v3/miravex_protocol_data.h"
#include "data/protocol/versioned_data.h"
#include "data/stored_record_text.h"

namespace data::protocol {

using miravex::v4::MiravexProtocolData;

template<>
struct StoredForm<MiravexProtocolData> {
    static constexpr auto versions = version_table<MiravexProtocolData,
                                                   miravex::v1::MiravexProtocolData,
                                                   miravex::v2::MiravexProtocolData,
                                                   miravex::v3::MiravexProtocolData,
                                                   miravex::v4::MiravexProtocolData>();
    static constexpr auto write = ::data::write_record_leaving_out_absent<MiravexProtocolData>;
};

template struct VersionedSerializer<MiravexProtocolData>;

} // namespace data::protocol

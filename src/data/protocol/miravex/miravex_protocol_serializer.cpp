/*
 * Registers how a stored protocol record is read and written. The version table lists the record
 * types from oldest to newest, with version 4 as both the form in memory and the one written.
 */
#include "data/protocol/miravex/miravex_protocol_serializer.h"

#include "data/protocol/miravex/v1/miravex_protocol_data.h"
#include "data/protocol/miravex/v2/miravex_protocol_data.h"
#include "data/protocol/miravex/v3/miravex_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"
#include "foundation/data/templates/stored_record_text.h"

namespace osr::foundation::data {

using ::data::protocol::miravex::v4::MiravexProtocolData;

// This specialization has to stand before the explicit instantiation below, which uses it.
template<>
struct StoredForm<MiravexProtocolData> {
    static constexpr auto versions = version_table<MiravexProtocolData,
                                                   ::data::protocol::miravex::v1::MiravexProtocolData,
                                                   ::data::protocol::miravex::v2::MiravexProtocolData,
                                                   ::data::protocol::miravex::v3::MiravexProtocolData,
                                                   ::data::protocol::miravex::v4::MiravexProtocolData>();
    static constexpr auto write = write_record_leaving_out_absent<MiravexProtocolData>;
};

// The one instantiation that the header's extern template declaration relies on at link time.
template struct VersionedSerializer<MiravexProtocolData>;

} // namespace osr::foundation::data

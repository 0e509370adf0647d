/*
 * Ties the stored layouts of a protocol to the current one and instantiates the serializer for it.
 * A text is read in the version it was written in and then migrated upwards, so version 3 passes
 * through 4 to 8 before it becomes 9. The StoredForm specialisation has to stand before the
 * instantiation that relies on it.
 */
#include "data/protocol/pelquin/pelquin_protocol_serializer.h"

#include "data/protocol/pelquin/v1/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v2/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v3/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v5/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"
#include "foundation/data/templates/stored_record_text.h"

namespace osr::foundation::data {

using ::data::protocol::pelquin::v9::PelquinProtocolData;

template<>
struct StoredForm<PelquinProtocolData> {
    // The current type comes first, then the versions from oldest to newest, ending in that same
    // type.
    static constexpr auto versions = version_table<PelquinProtocolData,
                                                   ::data::protocol::pelquin::v1::PelquinProtocolData,
                                                   ::data::protocol::pelquin::v2::PelquinProtocolData,
                                                   ::data::protocol::pelquin::v3::PelquinProtocolData,
                                                   ::data::protocol::pelquin::v4::PelquinProtocolData,
                                                   ::data::protocol::pelquin::v5::PelquinProtocolData,
                                                   ::data::protocol::pelquin::v6::PelquinProtocolData,
                                                   ::data::protocol::pelquin::v7::PelquinProtocolData,
                                                   ::data::protocol::pelquin::v8::PelquinProtocolData,
                                                   ::data::protocol::pelquin::v9::PelquinProtocolData>();
    // Absent modules leave no member in the text, so reading must accept a missing one.
    static constexpr auto write = write_record_leaving_out_absent<PelquinProtocolData>;
};

// Matches the extern declaration in the header, which keeps other files from instantiating it
// themselves.
template struct VersionedSerializer<PelquinProtocolData>;

} // namespace osr::foundation::data

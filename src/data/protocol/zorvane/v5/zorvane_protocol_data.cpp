/*
 * Reads stored text into the latest Zorvane record; to_latest ends the migration chain by
 * returning its argument unchanged.
 */
#include "data/protocol/zorvane/v5/zorvane_protocol_data.h"

#include "data/protocol/versioned_data.h"

namespace data::protocol::zorvane::v5 {

ZorvaneProtocolData deserialize_to_latest(std::string const& text)
{
    return read_record<ZorvaneProtocolData>(text);
}

ZorvaneProtocolData to_latest(ZorvaneProtocolData data)
{
    return data;
}

} // namespace data::protocol::zorvane::v5

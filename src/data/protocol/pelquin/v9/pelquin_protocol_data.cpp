/*
 * Version 9 is the latest, so text is read into it and a record of it passes through unchanged.
 */
#include "data/protocol/pelquin/v9/pelquin_protocol_data.h"

#include "data/protocol/versioned_data.h"

namespace data::protocol::pelquin::v9 {

PelquinProtocolData deserialize_to_latest(std::string const& text)
{
    return read_record<PelquinProtocolData>(text);
}

PelquinProtocolData to_latest(PelquinProtocolData data)
{
    return data;
}

} // namespace data::protocol::pelquin::v9

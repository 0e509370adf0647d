/*
 * Reads stored text into the latest undecided record; to_latest ends the migration chain by
 * returning its argument unchanged.
 */
#include "data/protocol/undecided/v3/undecided_protocol_data.h"

#include "data/protocol/versioned_data.h"

namespace data::protocol::undecided::v3 {

UndecidedProtocolData deserialize_to_latest(std::string const& text)
{
    return read_record<UndecidedProtocolData>(text);
}

UndecidedProtocolData to_latest(UndecidedProtocolData data)
{
    return data;
}

} // namespace data::protocol::undecided::v3

/*
 * Ends the chain of versions: text is read as a version 4 record, and such a record returns
 * unchanged.
 */
#include "data/protocol/miravex/v4/miravex_protocol_data.h"

#include "data/protocol/versioned_data.h"

namespace data::protocol::miravex::v4 {

MiravexProtocolData deserialize_to_latest(std::string const& text)
{
    return read_record<MiravexProtocolData>(text);
}

MiravexProtocolData to_latest(MiravexProtocolData data)
{
    return data;
}

} // namespace data::protocol::miravex::v4

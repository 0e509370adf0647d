#include "data/protocol/pelquin/pelquin_protocol_serializer.h"

#include "data/protocol/pelquin/v1/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v2/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v3/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v5/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "data/stored_record_text.h"
#include "data/protocol/versioned_data.h"

#include <array>

namespace {

namespace pelquin = data::protocol::pelquin;
using Latest = pelquin::v9::PelquinProtocolData;

constexpr std::array<data::protocol::VersionEntry<Latest>, 9> versions{{
    {1, pelquin::v1::deserialize_to_latest},
    {2, pelquin::v2::deserialize_to_latest},
    {3, pelquin::v3::deserialize_to_latest},
    {4, pelquin::v4::deserialize_to_latest},
    {5, pelquin::v5::deserialize_to_latest},
    {6, pelquin::v6::deserialize_to_latest},
    {7, pelquin::v7::deserialize_to_latest},
    {8, pelquin::v8::deserialize_to_latest},
    {9, pelquin::v9::deserialize_to_latest},
}};

} // namespace

namespace osr::foundation::data {

std::string Serializer<Latest>::serialize(Latest const& record)
{
    return ::data::write_record_leaving_out_absent(record);
}

Latest Serializer<Latest>::deserialize(std::string const& stored_text)
{
    return ::data::protocol::read_any_version(stored_text, versions);
}

} // namespace osr::foundation::data

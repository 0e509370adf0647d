#include "data/protocol/miravex/miravex_protocol_serializer.h"

#include "data/protocol/miravex/v1/miravex_protocol_data.h"
#include "data/protocol/miravex/v2/miravex_protocol_data.h"
#include "data/protocol/miravex/v3/miravex_protocol_data.h"
#include "data/stored_record_text.h"
#include "data/protocol/versioned_data.h"

#include <array>

namespace {

namespace miravex = data::protocol::miravex;
using Latest = miravex::v4::MiravexProtocolData;

constexpr std::array<data::protocol::VersionEntry<Latest>, 4> versions{{
    {1, miravex::v1::deserialize_to_latest},
    {2, miravex::v2::deserialize_to_latest},
    {3, miravex::v3::deserialize_to_latest},
    {4, miravex::v4::deserialize_to_latest},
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

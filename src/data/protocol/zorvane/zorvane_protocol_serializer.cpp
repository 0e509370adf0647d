#include "data/protocol/zorvane/zorvane_protocol_serializer.h"

#include "data/protocol/versioned_data.h"
#include "data/protocol/zorvane/v1/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v2/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v3/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"
#include "data/stored_record_text.h"

#include <array>

namespace {

namespace zorvane = data::protocol::zorvane;
using Latest = zorvane::v5::ZorvaneProtocolData;

constexpr std::array<data::protocol::VersionEntry<Latest>, 5> versions{{
    {1, zorvane::v1::deserialize_to_latest},
    {2, zorvane::v2::deserialize_to_latest},
    {3, zorvane::v3::deserialize_to_latest},
    {4, zorvane::v4::deserialize_to_latest},
    {5, zorvane::v5::deserialize_to_latest},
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

#include "data/protocol/undecided/undecided_protocol_serializer.h"

#include "data/protocol/undecided/v1/undecided_protocol_data.h"
#include "data/protocol/undecided/v2/undecided_protocol_data.h"
#include "data/protocol/versioned_data.h"

#include <array>

namespace {

namespace undecided = data::protocol::undecided;
using Latest = undecided::v3::UndecidedProtocolData;

constexpr std::array<data::protocol::VersionEntry<Latest>, 3> versions{{
    {1, undecided::v1::deserialize_to_latest},
    {2, undecided::v2::deserialize_to_latest},
    {3, undecided::v3::deserialize_to_latest},
}};

} // namespace

namespace osr::foundation::data {

std::string Serializer<Latest>::serialize(Latest const& record)
{
    return ::data::protocol::write_record(record);
}

Latest Serializer<Latest>::deserialize(std::string const& stored_text)
{
    return ::data::protocol::read_any_version(stored_text, versions);
}

} // namespace osr::foundation::data

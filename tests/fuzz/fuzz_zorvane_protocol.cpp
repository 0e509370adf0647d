// Stored Zorvane protocols of every version.

#include "data/protocol/zorvane/zorvane_protocol_serializer.h"

#include "fuzz_stored_record.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    return kivo::fuzz::fuzz_stored_record<data::protocol::zorvane::v5::ZorvaneProtocolData>(bytes, size);
}

// Stored protocols without a measurement type yet, of every version.

#include "data/protocol/undecided/undecided_protocol_serializer.h"

#include "fuzz_stored_record.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    return kivo::fuzz::fuzz_stored_record<data::protocol::undecided::v3::UndecidedProtocolData>(bytes, size);
}

// Stored Pelquin protocols of every version.

#include "data/protocol/pelquin/pelquin_protocol_serializer.h"

#include "fuzz_stored_record.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    return kivo::fuzz::fuzz_stored_record<data::protocol::pelquin::v9::PelquinProtocolData>(bytes, size);
}

// Stored Pelquin results of every version, as the database and result files hold them.

#include "data/assay/pelquin/pelquin_assay_serializer.h"

#include "fuzz_stored_record.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    return kivo::fuzz::fuzz_stored_record<data::assay::pelquin::v10::PelquinAssayData>(bytes, size);
}

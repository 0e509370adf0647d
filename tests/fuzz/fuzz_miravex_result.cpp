// Stored Miravex results of every version, as the database and result files hold them.

#include "data/assay/miravex/miravex_assay_serializer.h"

#include "fuzz_stored_record.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    return kivo::fuzz::fuzz_stored_record<data::assay::miravex::v4::MiravexAssayData>(bytes, size);
}

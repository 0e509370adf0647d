// The carry of a damaged database held against the truth of the undamaged one (carry_oracle.h): a
// finding aborts, so that libFuzzer keeps the input that made it.

#include "carry_oracle.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    kivo::test::carry_oracle::register_collections();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    if (auto const finding = kivo::test::carry_oracle::finding_of({bytes, size})) {
        std::fprintf(stderr, "The carry went wrong: %s\n", finding->c_str());
        std::abort();
    }
    return 0;
}

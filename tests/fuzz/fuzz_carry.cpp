// The carry of a damaged database held against the truth of the undamaged one (carry_oracle.h): a
// finding aborts, so that libFuzzer keeps the input that made it.

#include "carry_oracle.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    kivo::test::carry_oracle::register_collections();
    return 0;
}

namespace {

// Fuzzing in several processes (-fork) keeps no worker's output, and a case's bytes differ a little
// from process to process (each database the oracle writes names its writer at random), so that a
// finding may not come back on replay: where KIVO_CARRY_FINDINGS names a file, each finding is also
// added to it, with the input in hex.
void keep(std::string const& finding, std::uint8_t const* bytes, std::size_t size)
{
    auto const* const path = std::getenv("KIVO_CARRY_FINDINGS");
    if (path == nullptr)
        return;
    if (auto* const file = std::fopen(path, "a")) {
        std::fprintf(file, "input ");
        for (std::size_t at = 0; at < size; ++at)
            std::fprintf(file, "%02x", bytes[at]);
        std::fprintf(file, "\n%s\n", finding.c_str());
        std::fclose(file);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    if (auto const finding = kivo::test::carry_oracle::finding_of({bytes, size})) {
        std::fprintf(stderr, "The carry went wrong: %s\n", finding->c_str());
        keep(*finding, bytes, size);
        std::abort();
    }
    return 0;
}

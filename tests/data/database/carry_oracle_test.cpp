// The carry of damaged databases of our own held against their undamaged truth (carry_oracle.h), on
// a table of cases drawn from fixed seeds: the fuzz target's oracle, run in the test command.

#include "before_tests.h"
#include "carry_oracle.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

[[maybe_unused]] bool const collections_registered = kivo::test::before_tests(&kivo::test::carry_oracle::register_collections);

class CarryOracle : public testing::TestWithParam<std::uint64_t> {};

TEST_P(CarryOracle, CarriesOnlyTheNewestCommittedStateAndCountsWhatIsMissing)
{
    auto const finding = kivo::test::carry_oracle::finding_of(kivo::test::carry_oracle::input_of(GetParam()));
    EXPECT_FALSE(finding.has_value()) << finding.value_or("");
}

INSTANTIATE_TEST_SUITE_P(Seeds, CarryOracle, testing::Range<std::uint64_t>(0, 256));

} // namespace

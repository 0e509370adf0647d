/*
 * Checks a record that is built from values of unrelated types and asked for them by type: find
 * answers a pointer to the held value, or null when no value of that type was given.
 */
#include "data/protocol/capabilities.h"

#include <gtest/gtest.h>

namespace kivo::test::capabilities {
namespace {

struct Offered {
    int value;
};
struct Also {
    char const* name;
};
struct Missing {
    int value;
};

TEST(CapabilitiesTest, ARecordOffersWhatItListsWholeAndNothingElse)
{
    data::protocol::Capabilities const held{Offered{.value = 7}, Also{.name = "also"}};
    ASSERT_NE(held.find<Offered>(), nullptr);
    EXPECT_EQ(held.find<Offered>()->value, 7);
    ASSERT_NE(held.find<Also>(), nullptr);
    EXPECT_STREQ(held.find<Also>()->name, "also");
    EXPECT_EQ(held.find<Missing>(), nullptr);
    EXPECT_EQ(data::protocol::Capabilities{}.find<Offered>(), nullptr);
}

TEST(CapabilitiesTest, ACopiedRecordHandsOutTheSameCapability)
{
    data::protocol::Capabilities const held{Offered{.value = 1}};
    auto const copy = held;
    // Compares addresses, so a copy that duplicated its values would fail even with 1 in both.
    EXPECT_EQ(copy.find<Offered>(), held.find<Offered>());
}

} // namespace
} // namespace kivo::test::capabilities

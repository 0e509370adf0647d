#include "foundation/data/module/v1/restriction_policy.h"
#include "foundation/json/codec.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <array>

using osr::foundation::data::module::v1::RestrictionPolicy;

TEST(RestrictionPolicy, StoresOnlyASaltedHashOfThePassword)
{
    RestrictionPolicy first;
    RestrictionPolicy second;
    first.set_password("s3cret-Pa55");
    second.set_password("s3cret-Pa55");

    auto const text = osr::foundation::json::write(first);
    EXPECT_EQ(text.find("s3cret-Pa55"), std::string::npos) << text;
    ASSERT_TRUE(first.password_hash && second.password_hash);
    EXPECT_NE(*first.password_hash, *second.password_hash); // salted

    auto const read = osr::foundation::json::read<RestrictionPolicy>(text);
    EXPECT_TRUE(read.is_password_valid("s3cret-Pa55"));
    EXPECT_FALSE(read.is_password_valid("s3cret-Pa5"));
    EXPECT_FALSE(read.is_password_valid(""));
}

TEST(RestrictionPolicy, EmptyPasswordIsValidExactlyWithoutAPassword)
{
    RestrictionPolicy policy;
    EXPECT_TRUE(policy.is_password_valid(""));
    EXPECT_FALSE(policy.is_password_valid("anything"));
    policy.set_password("pw");
    EXPECT_FALSE(policy.is_password_valid(""));
    policy.set_password("");
    EXPECT_FALSE(policy.password_hash.has_value());
    EXPECT_TRUE(policy.is_password_valid(""));
    EXPECT_FALSE(policy.is_password_valid("pw"));
}

TEST(RestrictionPolicy, FlagsAreFalseUntilSetAndIndependentPerValue)
{
    RestrictionPolicy policy;
    EXPECT_FALSE(policy.is_value_hidden("MeasurementMethod"));
    EXPECT_FALSE(policy.is_value_read_only("MeasurementMethod"));

    policy.set_value_hidden("MeasurementMethod", true);
    policy.set_value_hidden("MeasurementMethod", true);
    policy.set_value_read_only("Logo", true);
    EXPECT_TRUE(policy.is_value_hidden("MeasurementMethod"));
    EXPECT_FALSE(policy.is_value_read_only("MeasurementMethod"));
    EXPECT_FALSE(policy.is_value_hidden("Logo"));
    EXPECT_TRUE(policy.is_value_read_only("Logo"));

    auto const read = osr::foundation::json::read<RestrictionPolicy>(osr::foundation::json::write(policy));
    EXPECT_EQ(read, policy);
    policy.set_value_hidden("MeasurementMethod", false);
    EXPECT_FALSE(policy.is_value_hidden("MeasurementMethod"));
    EXPECT_TRUE(policy.hidden_values.empty());
}

// Protocol files come from outside: a hash asking for another cost than the application's own is
// refused without being computed, even for the right password, so a file cannot stall the check.
TEST(RestrictionPolicy, RefusesAHashMadeAtAnotherCost)
{
    std::array<char, crypto_pwhash_STRBYTES> costly{};
    ASSERT_GE(sodium_init(), 0);
    ASSERT_EQ(crypto_pwhash_str(costly.data(), "pw", 2, crypto_pwhash_OPSLIMIT_INTERACTIVE + 1,
                                crypto_pwhash_MEMLIMIT_MIN),
              0);
    RestrictionPolicy policy;
    policy.password_hash = costly.data();

    EXPECT_FALSE(policy.is_password_valid("pw"));
    EXPECT_FALSE(policy.is_password_valid(""));
}

#include "foundation/data/module/password_strength.h"
#include "foundation/data/module/v1/restriction_policy.h"
#include "foundation/json/codec.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <array>

using osr::foundation::data::module::v1::RestrictionPolicy;
namespace module = osr::foundation::data::module;

namespace {

// Hashing at the application's strength costs most of a second: the tests that are not about the
// strength hash at the least one, as the other test programs do.
class RestrictionPolicyPassword : public testing::Test {
protected:
    void SetUp() override { module::set_password_strength(module::PasswordStrength::minimum()); }
    void TearDown() override { module::set_password_strength(before_); }

private:
    module::PasswordStrength before_ = module::password_strength();
};

} // namespace

// What the application stores: nothing in the program changes the strength, which stays libsodium's
// interactive one (64 MiB, two passes).
TEST(RestrictionPolicy, TheApplicationHashesAtTheInteractiveStrength)
{
    ASSERT_EQ(module::password_strength(), module::PasswordStrength::interactive());
    EXPECT_EQ(module::PasswordStrength::interactive(),
              (module::PasswordStrength{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE}));
    RestrictionPolicy policy;
    policy.set_password("s3cret");

    ASSERT_TRUE(policy.password_hash);
    EXPECT_TRUE(policy.password_hash->starts_with("$argon2id$v=19$m=65536,t=2,p=1$")) << *policy.password_hash;
    EXPECT_TRUE(policy.is_password_valid("s3cret"));
}

// A test program's cheap hashes check as the application's do, and a hash the application stored
// (here of "pw", as an earlier release wrote it) still checks there.
TEST_F(RestrictionPolicyPassword, ChecksHashesOfTheApplicationsStrengthToo)
{
    RestrictionPolicy cheap;
    cheap.set_password("pw");
    ASSERT_TRUE(cheap.password_hash);
    EXPECT_TRUE(cheap.password_hash->starts_with("$argon2id$v=19$m=8,t=1,p=1$")) << *cheap.password_hash;
    EXPECT_TRUE(cheap.is_password_valid("pw"));
    EXPECT_FALSE(cheap.is_password_valid("pW"));

    RestrictionPolicy stored;
    stored.password_hash = "$argon2id$v=19$m=65536,t=2,p=1$8EQDVIoKRZafSRPCr6KcIA$o83Be5sQZpr1IxaT1wwVzP9MyPQDPJ4CwwRsh3+IINw";
    EXPECT_TRUE(stored.is_password_valid("pw"));
}

TEST_F(RestrictionPolicyPassword, StoresOnlyASaltedHashOfThePassword)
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

TEST_F(RestrictionPolicyPassword, EmptyPasswordIsValidExactlyWithoutAPassword)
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
